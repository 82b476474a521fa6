/*
 * Makes PNG files in memory with libpng and checks how they are decoded, halved and refused. Png
 * supplies files of a chosen layout, and Same compares two results byte for byte. Reducing while
 * reading has to agree exactly with decoding in full and halving afterwards, rounding included.
 */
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
  // With no buffer libpng just reports the size needed; the second call writes the file, and the
  // string is trimmed to what was written.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::string bytes(size, '\0');
  EXPECT_NE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr), 0);
  bytes.resize(size);
  return bytes;
}

bool Same(const Texels& left, const Texels& right) {
  // The sides are compared first, so memcmp runs only on pictures of equal size and doesn't read
  // past the shorter one.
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
    // The result tells whether the file could be read row by row. For the grey and 16-bit layouts
    // it is false and no row is delivered.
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

TEST(Texels, BandsAreHalvedEachOnItsOwnSoThatNoRowMixesTwo) {
  // Four bands of five rows, one grey each, as the art tools stack block atlases.
  constexpr int Bands = 4;
  constexpr int BandHeight = 5;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 3;
  image.height = Bands * BandHeight;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A row is 3 pixels of 3 bytes, so at / 9 is the row and dividing by 5 gives the band: byte 50
  // is in row 5, band 1, grey 60. Halved as one picture, rows 4 and 5 would be averaged and mix
  // greys 0 and 60.
  for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = static_cast<std::uint8_t>(60 * (at / 9 / BandHeight));
  std::string png(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  png_alloc_size_t size = png.size();
  ASSERT_NE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr), 0);
  png.resize(size);

  // A band of odd height keeps a last row of its own: 5 rows become 3, then 2.
  for (const auto& [halvings, rows] : {std::pair(1, 3), {2, 2}}) {
    const std::optional<Texels> reduced = Texels::FromPng(png, halvings, Bands);
    ASSERT_TRUE(reduced);
    // Each band rounds up by itself, 5 to 3, which makes 12 rows where halving all 20 together
    // would give 10.
    EXPECT_EQ(Texels::HalvedSize(3, Bands * BandHeight, Bands), std::pair(2, Bands * 3));
    ASSERT_EQ(reduced->Height, Bands * rows);
    for (int y = 0; y < reduced->Height; ++y) EXPECT_EQ(reduced->At(0, y).R, 60 * (y / rows)) << halvings << " " << y;
  }
}

TEST(Texels, ATallPictureIsReadButOneOfTooManyPixelsIsNot) {
  // The largest tower blocks: four bands of 717 x 1434 in one picture.
  const std::optional<Texels> blocks = Texels::FromPng(Png(717, 5736, PNG_FORMAT_RGB));
  ASSERT_TRUE(blocks);
  EXPECT_EQ(blocks->Height, 5736);
  // Only the header counts, so one is made up for each size.
  const auto header = [](std::uint32_t width, std::uint32_t height) {
    // The length is given because the literal holds zero bytes, at which a plain conversion would
    // stop. The sides follow, highest byte first, then nine zeros for the other five header bytes
    // and the checksum.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
      for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(side >> shift & 0xff);
    }
    return bytes + std::string(9, '\0');
  };
  EXPECT_EQ(PngSize(header(717, 5736)), std::pair(717, 5736));
  // 4097 x 4096 is just over 4096 x 4096 pixels. 1 x 16385 has few pixels but too long a side, and
  // 65536 x 65536 is 2 to the 32nd, which would wrap to 0 in 32 bits.
  for (const auto& [width, height] : {std::pair(4097u, 4096u), {1u, 16385u}, {65536u, 65536u}}) {
    EXPECT_FALSE(PngSize(header(width, height))) << width << "x" << height;
  }
}

TEST(Texels, ADamagedFileGivesNoPicture) {
  const std::string png = Png(16, 16, PNG_FORMAT_RGBA);
  for (const std::string& bytes : {png.substr(0, png.size() / 2), png.substr(0, 30), std::string("not a png")}) {
    EXPECT_FALSE(Texels::FromPng(bytes, 1));
    EXPECT_FALSE(Texels::FromPng(bytes));
  }
  EXPECT_EQ(PngSize(png), std::pair(16, 16));
  // Twenty bytes end right after the width, before the height.
  EXPECT_FALSE(PngSize(png.substr(0, 20)));
}

}  // namespace
}  // namespace Crownspire
