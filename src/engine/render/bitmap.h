#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Crownspire {

/// A picture in memory: RGBA bytes with straight alpha, top row first.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  /// None when the bytes are no PNG, or one of unreasonable size.
  static std::optional<Bitmap> FromPng(std::string_view bytes);
  /// As 8-bit RGB.
  std::string ToPng() const;
};

}  // namespace Crownspire
