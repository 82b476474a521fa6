#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/text/line_breaks.h"
#include "engine/render/text_layout.h"
#include "engine/render/textures.h"

namespace Crownspire {

/// The inside of a text layout. Each stage is kept until the one before it changes.
struct TextLayout::Glyphs {
  struct Placed {
    Fonts::GlyphId Id;
    /// In canvas units from the box's lower left corner.
    Vec2 Pen;
  };

  struct Quad {
    TextureRegion Region;
    /// In pixels from the box's lower left corner.
    Rect Place;
  };

  /// The placed glyphs as pictures for one scale.
  struct Rastered {
    float PixelsPerUnit = 0;
    float OutlineWidth = 0;
    int AtlasGeneration = 0;
    std::vector<Quad> Outlines;
    std::vector<Quad> Fills;
  };

  std::string Text;
  ShapedText Shaped;

  /// None until the text has been arranged.
  std::optional<TextFormat> Format;
  Vec2 Box;
  float FittedSize = 0;
  bool Cut = false;
  std::vector<Placed> Places;

  mutable Rastered Pictures;
};

}  // namespace Crownspire
