#include "engine/render/bitmap.h"

#include <png.h>

#include <stdexcept>

namespace Crownspire {
namespace {

constexpr png_uint_32 LongestSide = 4096;

png_image NewImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

bool ReadPng(std::string_view bytes, const std::function<std::uint8_t*(int width, int height)>& storage) {
  png_image image = NewImage();
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return false;
  if (image.width > LongestSide || image.height > LongestSide) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::uint8_t* pixels = storage(static_cast<int>(image.width), static_cast<int>(image.height));
  return png_image_finish_read(&image, nullptr, pixels, 0, nullptr) != 0;
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  Bitmap bitmap;
  const bool read = ReadPng(bytes, [&](int width, int height) {
    bitmap = {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    return bitmap.Pixels.data();
  });
  if (!read) return std::nullopt;
  return bitmap;
}

std::string Bitmap::ToPng() const {
  png_image image = NewImage();
  image.width = Width;
  image.height = Height;
  image.format = PNG_FORMAT_RGB;
  if (Pixels.size() != std::size_t{4} * Width * Height)
    throw std::logic_error("A bitmap's size doesn't fit its pixels");
  std::vector<std::uint8_t> rgb;
  rgb.reserve(PNG_IMAGE_SIZE(image));
  for (std::size_t at = 0; at < Pixels.size(); at += 4) rgb.insert(rgb.end(), &Pixels[at], &Pixels[at + 3]);

  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr) == 0) {
    throw std::runtime_error(std::string("Can't make a PNG: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace Crownspire
