#pragma once

#include <string>
#include <vector>

#include "engine/render/text/fonts.h"

namespace Crownspire {

/// A text with its glyphs, all on one line.
struct ShapedText {
  char32_t CharacterAt(std::size_t glyph) const { return Characters[Glyphs[glyph].Character]; }

  std::u32string Characters;
  std::vector<Fonts::ShapedGlyph> Glyphs;
};

/// The glyphs from `Begin` up to `End`.
struct TextLine {
  std::size_t Begin = 0;
  std::size_t End = 0;
  /// In ems.
  float Width = 0;
  /// Whether it ends inside a word that was too long for any line.
  bool SplitsWord = false;
};

/// Breaks at line feeds and wherever a line would grow wider than `maxWidth` ems: at blanks, after hyphens, and between
/// Chinese or Japanese characters. There is always at least one line.
std::vector<TextLine> BreakLines(const ShapedText& text, float maxWidth);

}  // namespace Crownspire
