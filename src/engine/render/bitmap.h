#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

/// The width and height that a PNG's header gives, without reading the picture. None when the bytes are no PNG.
std::optional<std::pair<int, int>> PngSize(std::string_view bytes);

/// Reads a PNG one row at a time, each as RGBA bytes with straight alpha from the top down, so that no copy of the
/// whole picture is made. It takes only what the art tools write, 8-bit RGB or RGBA in sRGB without interlacing:
/// false for anything else, before any row, and for damaged bytes.
bool ReadPngRows(std::string_view bytes, const std::function<void(int width, int height)>& size,
                 const std::function<void(const std::uint8_t* row)>& take);

}  // namespace Crownspire
