#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/textures.h"

namespace Crownspire {

struct Vertex {
  /// In pixels from the canvas's lower left corner.
  Vec2 Position;
  Vec2 Uv;
  Texel Tint;
};

/// The nearest whole pixel.
inline Vec2 Snapped(Vec2 point) {
  return {std::rint(point.X), std::rint(point.Y)};
}

/// The inside of a draw list: clipped quads in pixels, and the runs of them that share a texture.
struct DrawList::Batches {
  struct Batch {
    std::shared_ptr<Texture> Page;
    bool Blended;
    std::size_t FirstVertex;
  };

  /// The colour as a vertex takes it, faded by the current alpha.
  Texel Tint(Color color) const;
  TextureRegion White() const { return Textures::White(Runs.empty() ? nullptr : Runs.back().Page.get()); }
  /// The upright rectangle in pixels that this one is drawn in.
  Rect InPixels(const Rect& rect) const;

  void AddUpright(Texture& page, Rect rect, Rect uv, Texel top, Texel bottom);
  /// Adds a rectangle through any transform into pixels.
  void AddQuad(Texture& page, const Affine& transform, const Rect& rect, const Rect& uv, Texel tint);
  void AddConvex(Texture& page, std::span<const Vertex> corners);
  /// Like `AddConvex`, with a fringe of one pixel that smooths its edges.
  void AddSmoothConvex(Texture& page, std::span<const Vertex> corners);

  /// Four for each quad.
  std::span<const Vertex> Vertices() const { return {vertices_.data(), vertexCount_}; }
  void Clear();

  std::vector<Batch> Runs;

  float PixelsPerUnit = 1;
  Rect Canvas;
  Affine ToPixels;
  Rect Clip;
  float Alpha = 1;

 private:
  Vertex* NewQuad(Texture& page, bool blended);
  void AddFan(Texture& page, std::span<const Vertex> corners);

  std::vector<Vertex> vertices_;
  std::size_t vertexCount_ = 0;
};

}  // namespace Crownspire
