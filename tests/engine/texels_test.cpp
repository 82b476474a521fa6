#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "engine/render/bitmap.h"
#include "engine/render/texels.h"

namespace Crownspire {
namespace {

/// A PNG of that layout whose every pixel differs, with alpha that runs through all its values.
std::string Png(int width, int height, png_uint_32 format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = format;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = static_cast<std::uint8_t>(at * 37 + at / 7);
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::string bytes(size, '\0');
  EXPECT_NE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr), 0);
  bytes.resize(size);
  return bytes;
}

bool Same(const Texels& left, const Texels& right) {
  return left.Width == right.Width && left.Height == right.Height &&
         std::memcmp(left.Values.data(), right.Values.data(), left.Values.size() * sizeof(Texel)) == 0;
}

TEST(Texels, ReducedAsTheyAreReadTheyMatchTheFullPictureHalved) {
  struct Case {
    int Width, Height;
    png_uint_32 Format;
  };
  // Odd sides repeat their last row or column; grey and 16-bit files are read whole, then halved.
  const Case cases[] = {{8, 6, PNG_FORMAT_RGBA},
                        {7, 5, PNG_FORMAT_RGBA},
                        {7, 5, PNG_FORMAT_RGB},
                        {1, 1, PNG_FORMAT_RGBA},
                        {2, 9, PNG_FORMAT_RGB},
                        {6, 3, PNG_FORMAT_GRAY},
                        {5, 4, PNG_FORMAT_LINEAR_RGB_ALPHA}};
  for (const auto& [width, height, format] : cases) {
    const std::string png = Png(width, height, format);
    int rows = 0;
    const bool byRows = ReadPngRows(
        png, [](int, int) {}, [&](const std::uint8_t*) { ++rows; });
    const bool plain = format == PNG_FORMAT_RGB || format == PNG_FORMAT_RGBA;
    EXPECT_EQ(byRows, plain) << format;
    EXPECT_EQ(rows, plain ? height : 0);
    for (const int halvings : {1, 2, 3}) {
      std::optional<Texels> expected = Texels::FromPng(png);
      ASSERT_TRUE(expected);
      for (int done = 0; done < halvings; ++done) expected = expected->Halved();
      const std::optional<Texels> reduced = Texels::FromPng(png, halvings);
      ASSERT_TRUE(reduced);
      EXPECT_TRUE(Same(*reduced, *expected)) << width << "x" << height << " " << format << " /" << halvings;
    }
  }
}

TEST(Texels, ADamagedFileGivesNoPicture) {
  const std::string png = Png(16, 16, PNG_FORMAT_RGBA);
  for (const std::string& bytes : {png.substr(0, png.size() / 2), png.substr(0, 30), std::string("not a png")}) {
    EXPECT_FALSE(Texels::FromPng(bytes, 1));
    EXPECT_FALSE(Texels::FromPng(bytes));
  }
  EXPECT_EQ(PngSize(png), std::pair(16, 16));
  EXPECT_FALSE(PngSize(png.substr(0, 20)));
}

}  // namespace
}  // namespace Crownspire
