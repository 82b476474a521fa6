#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texels.h"

namespace Crownspire {

/// A texture as the draw list knows it. Its pixels wait here until a renderer takes them.
struct Texture : std::enable_shared_from_this<Texture> {
  struct Upload {
    int X;
    int Y;
    Texels Picture;
  };

  int Width = 0;
  int Height = 0;
  bool IsAtlasPage = false;
  bool Repeats = false;
  bool Opaque = false;
  std::vector<Upload> Waiting;
  /// Where its picture came from, for messages.
  std::string Source;
  bool UsedLately = true;
  /// The renderer's name for it; 0 until it is first drawn.
  unsigned GlName = 0;
  /// Set when the renderer couldn't make it: what would show it is left out, so what lies beneath shows instead.
  bool Refused = false;
};

/// Where a picture lies in a texture.
struct TextureRegion {
  Texture* Page = nullptr;
  /// `Min` is the picture's lower left corner.
  Rect Uv;
  Vec2 TexelSize;
};

/// Owns all textures: the atlas pages that small pictures share, and one of its own for each big or repeating one.
namespace Textures {

/// Whoever keeps an atlas region must drop it when this number changes.
int AtlasGeneration();
TextureRegion AddToAtlas(const Texels& picture);
bool SuitsAtlas(const Texels& picture);
/// A point of pure white, on the preferred texture if that is an atlas page.
TextureRegion White(Texture* preferred);

/// The texture is released once it has long gone unused. `source` names the picture in messages.
TextureRegion AddAlone(Texels picture, bool repeats, std::string source = {});

/// The longest side of a texture that the graphics driver takes, which the renderer tells once its context is made.
/// A picture longer than that is reduced as it is loaded. 0, while no renderer has said, sets no limit. Read on any
/// thread.
int LargestSide();
void SetLargestSide(int pixels);

/// Between frames: releases unused textures, and starts the atlas afresh when it has grown too much.
void Tidy();
void ReleaseAll();

}  // namespace Textures
}  // namespace Crownspire
