/*
 * Reads PNG bytes into RGBA and writes bitmaps as PNG through libpng. `ReadPng` uses its
 * simplified interface, which converts the whole picture at once, while `ReadPngRows` uses the
 * classic one to pass on a row at a time and refuses what would need real conversion. Both check
 * the size before they ask for room for pixels. Reading reports bad input by its result, whereas
 * `ToPng` throws.
 */
#include "engine/render/bitmap.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <stdexcept>

namespace Crownspire {
namespace {

/// Beyond these a picture is taken for damaged or hostile. A long thin one, such as bands stacked in one picture, is
/// fine as long as its pixels fit in as much memory as a square of 4096.
constexpr png_uint_32 LongestSide = 16384;
constexpr std::uint64_t MostPixels = std::uint64_t{4096} * 4096;

// Both limits count: 16384 by 1024 just passes, while 8192 by 8192 has sides short enough but four
// times too many pixels.
bool IsReasonable(png_uint_32 width, png_uint_32 height) {
  return width <= LongestSide && height <= LongestSide && std::uint64_t{width} * height <= MostPixels;
}

// libpng wants the structure zeroed and its version set before the first call.
png_image NewImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

bool ReadPng(std::string_view bytes, const std::function<std::uint8_t*(int width, int height)>& storage) {
  png_image image = NewImage();
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return false;
  if (!IsReasonable(image.width, image.height)) {
    // After a successful start the image holds memory of libpng's, which finishing the read would
    // otherwise release.
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  // Asked for only once the size has passed, and must have room for 4 * width * height bytes,
  // since the rows are packed without gaps. A picture damaged further on still gives false after
  // this, with the room partly filled.
  std::uint8_t* pixels = storage(static_cast<int>(image.width), static_cast<int>(image.height));
  return png_image_finish_read(&image, nullptr, pixels, 0, nullptr) != 0;
}

std::optional<std::pair<int, int>> PngSize(std::string_view bytes) {
  // The signature, then the header's length and name, then its width and height.
  constexpr std::string_view Start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  if (bytes.size() < Start.size() + 8 || !bytes.starts_with(Start)) return std::nullopt;
  // PNG numbers have their highest byte first: 0, 0, 2, 128 is 640. The cast keeps bytes above 127
  // from turning negative.
  const auto number = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t byte = at; byte < at + 4; ++byte) value = value << 8 | static_cast<std::uint8_t>(bytes[byte]);
    return value;
  };
  const std::uint32_t width = number(16);
  const std::uint32_t height = number(20);
  if (width == 0 || height == 0 || !IsReasonable(width, height)) return std::nullopt;
  return std::pair(static_cast<int>(width), static_cast<int>(height));
}

namespace {

// Owns libpng's two structures for one reading, and is what `ReadFromMemory` gets back as its
// source. The destructor releases them on every way out of `ReadPngRows`, also when only the first
// or neither was made.
struct RowReading {
  std::string_view Bytes;
  std::size_t At = 0;
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  /// Here rather than on the stack, where a long jump could leave it unknown.
  std::vector<std::uint8_t> Row;

  ~RowReading() { png_destroy_read_struct(&Png, &Info, nullptr); }
};

void ReadFromMemory(png_structp png, png_bytep into, png_size_t length) {
  auto& reading = *static_cast<RowReading*>(png_get_io_ptr(png));
  // `At` never passes the end, so the subtraction can't wrap. `png_error` doesn't return.
  if (reading.Bytes.size() - reading.At < length) png_error(png, "the file ends early");
  std::copy_n(reading.Bytes.data() + reading.At, length, into);
  reading.At += length;
}

// Drops warnings, which libpng would otherwise print.
void Quietly(png_structp, png_const_charp) {}

// libpng's error handler must not return, so this jumps to the `setjmp` in `ReadPngRows`, which
// then sees 1.
[[noreturn]] void Fail(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

}  // namespace

bool ReadPngRows(std::string_view bytes, const std::function<void(int width, int height)>& size,
                 const std::function<void(const std::uint8_t* row)>& take) {
  // Settles the size limits before libpng is set up, so the casts to int further down fit.
  if (!PngSize(bytes)) return false;
  // libpng reports errors by a long jump back here, past none of this function's own objects.
  RowReading reading{bytes};
  reading.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quietly);
  if (reading.Png != nullptr) reading.Info = png_create_info_struct(reading.Png);
  if (reading.Info == nullptr) return false;
  // Gives 0 when first passed and 1 after an error. It has to stand before the calls below, which
  // may all fail by jumping here.
  if (setjmp(png_jmpbuf(reading.Png)) != 0) return false;
  png_set_read_fn(reading.Png, &reading, ReadFromMemory);
  png_read_info(reading.Png, reading.Info);
  const png_uint_32 width = png_get_image_width(reading.Png, reading.Info);
  const png_uint_32 height = png_get_image_height(reading.Png, reading.Info);
  const int type = png_get_color_type(reading.Png, reading.Info);
  // An sRGB chunk brings its own gamma and primaries, which are what the bytes mean without one.
  const auto has = [&](png_uint_32 chunks) { return png_get_valid(reading.Png, reading.Info, chunks) != 0; };
  const bool plain = png_get_bit_depth(reading.Png, reading.Info) == 8 &&
                     png_get_interlace_type(reading.Png, reading.Info) == PNG_INTERLACE_NONE &&
                     (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGB_ALPHA) &&
                     !has(PNG_INFO_iCCP | PNG_INFO_tRNS) && (has(PNG_INFO_sRGB) || !has(PNG_INFO_gAMA | PNG_INFO_cHRM));
  if (!plain) return false;
  // Adds an opaque alpha byte to RGB, so that both kinds have rows of 4 * width bytes. The update
  // after it is what puts this into effect.
  if (type == PNG_COLOR_TYPE_RGB) png_set_filler(reading.Png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(reading.Png, reading.Info);
  reading.Row.resize(std::size_t{4} * width);
  // Called once, before any row. Damage found later still gives false, so the caller may have been
  // given some rows by then.
  size(static_cast<int>(width), static_cast<int>(height));
  for (png_uint_32 y = 0; y < height; ++y) {
    png_read_row(reading.Png, reading.Row.data(), nullptr);
    // The same buffer serves for each row, so the callback has to use or copy it before it
    // returns.
    take(reading.Row.data());
  }
  return true;
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  Bitmap bitmap;
  const bool read = ReadPng(bytes, [&](int width, int height) {
    bitmap = {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    // Stays valid while libpng writes, as the bitmap isn't touched again until the read is over.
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
  // The loop and libpng both rely on this size, and would otherwise read past the pixels.
  if (Pixels.size() != std::size_t{4} * Width * Height)
    throw std::logic_error("A bitmap's size doesn't fit its pixels");
  std::vector<std::uint8_t> rgb;
  rgb.reserve(PNG_IMAGE_SIZE(image));
  // Copies three bytes of every four and leaves out alpha.
  for (std::size_t at = 0; at < Pixels.size(); at += 4) rgb.insert(rgb.end(), &Pixels[at], &Pixels[at + 3]);

  // An upper bound to write into. The writer sets `size` to what it used, and the string is cut to
  // that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr) == 0) {
    throw std::runtime_error(std::string("Can't make a PNG: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace Crownspire
