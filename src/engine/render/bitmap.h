#pragma once

#include <cstdint>
#include <functional>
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

/// Reads a PNG as RGBA bytes with straight alpha, top row first, into the room that `storage` gives for its size.
/// False when the bytes are no PNG, or one of unreasonable size.
bool ReadPng(std::string_view bytes, const std::function<std::uint8_t*(int width, int height)>& storage);

}  // namespace Crownspire
