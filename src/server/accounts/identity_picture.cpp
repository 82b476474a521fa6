/*
 * Hashes the id and draws from the digest: the low bits of its leading bytes switch grid cells on,
 * and its last byte picks the background. Each pixel takes its colour from the grid and its alpha
 * from the disc, and libpng encodes the buffer in memory. Changing the palette or the grid redraws
 * the pictures of existing ids.
 */
#include "server/accounts/identity_picture.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "base/digest.h"
#include "protocol/identity.h"

namespace Crownspire::Server {
namespace {

using Colour = std::array<std::uint8_t, 3>;
using Pixel = std::array<std::uint8_t, 4>;

constexpr int Size = Protocol::IdentityPictureSize;
constexpr int Cells = 5;
constexpr int CellSize = 18;
// Wide enough for the pattern to lie inside the disc.
constexpr int Margin = (Size - Cells * CellSize) / 2;

constexpr Colour Cream = {255, 248, 234};
constexpr std::array<Colour, 8> Backgrounds = {{{240, 106, 96},
                                                {245, 158, 66},
                                                {92, 184, 112},
                                                {52, 179, 176},
                                                {74, 149, 232},
                                                {124, 112, 224},
                                                {186, 104, 208},
                                                {234, 104, 158}}};

bool IsInPattern(const std::string& seed, int x, int y) {
  // Without this test, a pixel just left of the margin would divide to column 0 and widen the
  // pattern.
  if (std::min(x, y) < Margin || std::max(x, y) >= Size - Margin) return false;
  const int column = (x - Margin) / CellSize;
  const int row = (y - Margin) / CellSize;
  // Columns 3 and 4 reuse the bits of 1 and 0, so the highest index is 4 * 5 + 2 = 22, short of
  // the digest's last byte.
  return (seed[row * Cells + std::min(column, Cells - 1 - column)] & 1) != 0;
}

/// How much of the pixel lies inside the disc that fills the picture, with a one-pixel soft edge.
std::uint8_t DiscCoverage(int x, int y) {
  constexpr float Radius = Size / 2.0f;
  // Measured from the pixel's centre: a centre a quarter pixel inside the rim gives lround(63.75)
  // = 64.
  const float distance = std::hypot(x + 0.5f - Radius, y + 0.5f - Radius);
  return static_cast<std::uint8_t>(std::lround(255 * std::clamp(Radius - distance, 0.0f, 1.0f)));
}

}  // namespace

std::string DrawIdentityPicture(std::string_view id) {
  const std::string seed = Digest::Sha256(id);
  const Colour background = Backgrounds[static_cast<unsigned char>(seed.back()) % Backgrounds.size()];
  // A disc, like the game's own avatars, so that it sits in the same round places.
  std::vector<Pixel> pixels;
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      const Colour& colour = IsInPattern(seed, x, y) ? Cream : background;
      pixels.push_back({colour[0], colour[1], colour[2], DiscCoverage(x, y)});
    }
  }

  png_image image{.version = PNG_IMAGE_VERSION, .width = Size, .height = Size, .format = PNG_FORMAT_RGBA};
  // An upper bound; the write puts the true size in length, and the resize cuts off the rest.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(length, '\0');
  if (png_image_write_to_memory(&image, png.data(), &length, 0, pixels.data(), 0, nullptr) == 0) {
    throw std::runtime_error("Encoding a picture failed");
  }
  png.resize(length);
  return png;
}

}  // namespace Crownspire::Server
