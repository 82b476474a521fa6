#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Crownspire {

struct Bitmap;

/// A colour whose parts are already multiplied by its alpha, which lets it be filtered without dark fringes.
struct Texel {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  std::uint8_t A = 0;

  static Texel White(std::uint8_t alpha) { return {alpha, alpha, alpha, alpha}; }
};

/// A picture on its way into a texture, top row first.
struct Texels {
  Texels(int width, int height) : Width(width), Height(height), Values(static_cast<std::size_t>(width) * height) {}
  explicit Texels(const Bitmap& bitmap);
  /// Straight from the file, which spares a big picture a second copy while it is read. None as for a `Bitmap`.
  /// Halved that many times, the first time as it is read where the file allows, so that a picture drawn small never
  /// takes its full size in memory. Halved as `Halved` does it for that many bands.
  static std::optional<Texels> FromPng(std::string_view bytes, int halvings = 0, int bands = 1);
  /// The size that `Halved` gives a picture of this size.
  static std::pair<int, int> HalvedSize(int width, int height, int bands = 1);

  Texel& At(int x, int y) { return Values[static_cast<std::size_t>(y) * Width + x]; }
  const Texel& At(int x, int y) const { return Values[static_cast<std::size_t>(y) * Width + x]; }

  bool IsOpaque() const;
  /// Half as wide and high. A picture of equal bands stacked from the top, whose height they divide, is halved band by
  /// band, so that each stays a whole number of rows high and no row mixes two of them: a band of odd height keeps a
  /// last row of its own.
  Texels Halved(int bands = 1) const;
  /// With a clear line around it.
  Texels Framed() const;

  int Width;
  int Height;
  std::vector<Texel> Values;

 private:
  /// Its values hold straight alpha until this is done.
  void MultiplyByAlpha();
  /// Sets row `y` to the means of the squares of four in `upper` and `lower`, two rows `fullWidth` wide.
  void SetHalvedRow(int y, const Texel* upper, const Texel* lower, int fullWidth);
  static std::optional<Texels> ReadHalved(std::string_view bytes);
};

}  // namespace Crownspire
