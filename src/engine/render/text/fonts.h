#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// The game's typeface with its fallback for Chinese, Japanese and Korean. Lengths are in ems unless they say pixels.
namespace Crownspire::Fonts {

/// Names a glyph together with its font.
using GlyphId = std::uint32_t;

struct ShapedGlyph {
  GlyphId Id;
  /// The index of the first character that it stands for.
  int Character;
  float Advance;
  float OffsetX;
  float OffsetY;
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphImage {
  int Width = 0;
  int Height = 0;
  /// Pixels from the pen to the image's left edge, and up to its top edge.
  int Left = 0;
  int Top = 0;
  std::vector<std::uint8_t> Coverage;
};

/// The height of a capital letter.
constexpr float CapHeight = 0.72f;

/// Opens the typeface, which every screen needs, even the one that says other files are damaged. Throws, with a line
/// fit for the player, when it can't be read.
void Open();

bool HasCharacter(char32_t character);

/// One line's glyphs from left to right, each from the first font that has it.
std::vector<ShapedGlyph> Shape(std::u32string_view line);
/// How often `Shape` has run, for those who measure.
std::int64_t ShapeCount();

/// All in pixels: the size of an em, how far the shape is grown for an outline, and how far it is moved right.
GlyphImage Rasterize(GlyphId glyph, float size, float outline, float shift);

}  // namespace Crownspire::Fonts
