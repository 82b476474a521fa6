/*
 * Places sprites and faces under the current transform, clip and alpha, and hands them to
 * `Batches` in pixels. `Begin` has to come first in a frame, because it empties the list and sets
 * the canvas and scale that `SetState` works with. Each `SetState` then holds for the shapes added
 * after it. The texture for a sprite is chosen by the area it covers in pixels.
 */
#include "engine/render/draw_list.h"

#include <array>

#include "engine/render/batches.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_data.h"

namespace Crownspire {
namespace {

// The area of the parallelogram between two sides, which stays right under a turn or a slant.
float Area(Vec2 side, Vec2 otherSide) {
  return std::abs(side.X * otherSide.Y - side.Y * otherSide.X);
}

void AddNineSliced(DrawList::Batches& list, const SpriteData& sprite, const TextureRegion& region, const Rect& rect,
                   Texel tint) {
  const Vec2 total = sprite.Border.Total();
  // Shrinks the borders when the rectangle is too small for them: borders of 40 in a width of 30
  // give 0.75, which leaves no middle. The floor of 1 avoids dividing by zero when an axis has no
  // border.
  const float squeeze =
      std::min({1.0f, rect.Width() / std::max(total.X, 1.0f), rect.Height() / std::max(total.Y, 1.0f)});
  const Vec2 low{sprite.Border.Left, sprite.Border.Bottom};
  const Vec2 high{sprite.Border.Right, sprite.Border.Top};
  const Vec2 uvPerUnit = region.Uv.Size() * Vec2{1 / sprite.Size.X, 1 / sprite.Size.Y};
  const std::array lines = {rect.Min, rect.Min + low * squeeze, rect.Max - high * squeeze, rect.Max};
  // Not squeezed, so shrunken borders still show their whole part of the picture.
  const std::array uvs = {region.Uv.Min, region.Uv.Min + low * uvPerUnit, region.Uv.Max - high * uvPerUnit,
                          region.Uv.Max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      list.AddQuad(*region.Page, list.ToPixels, {{lines[x].X, lines[y].Y}, {lines[x + 1].X, lines[y + 1].Y}},
                   {{uvs[x].X, uvs[y].Y}, {uvs[x + 1].X, uvs[y + 1].Y}}, tint);
    }
  }
}

}  // namespace

DrawList::DrawList() : batches_(std::make_unique<Batches>()) {}

DrawList::~DrawList() = default;

void DrawList::Begin(float pixelsPerUnit) {
  // Lets go of the textures that the last frame's runs held before `Tidy` looks at them.
  batches_->Clear();
  Textures::Tidy();
  batches_->PixelsPerUnit = pixelsPerUnit;
  batches_->Canvas = {{}, Snapped(CanvasSize * pixelsPerUnit)};
  SetState({}, CanvasRect, 1);
}

void DrawList::SetState(const Affine& transform, const Rect& clip, float alpha) {
  Batches& list = *batches_;
  const float scale = list.PixelsPerUnit;
  const Vec2 center = list.Canvas.Center();
  // Canvas units count from the middle and pixels from the lower left corner. At scale 2 on a
  // canvas 200 pixels wide, x = -50 becomes 0.
  list.ToPixels = {transform.AxisX * scale, transform.AxisY * scale, transform.Origin * scale + center};
  // The transform doesn't apply to the clip. Whole pixels keep its edges sharp.
  list.Clip = {Snapped(clip.Min * scale + center), Snapped(clip.Max * scale + center)};
  list.Alpha = alpha;
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color tint) {
  if (!sprite) return;
  Batches& list = *batches_;
  SpriteData& data = *sprite.Data();
  const bool sliced = data.Border != Insets();
  // The borders of a sliced sprite aren't stretched with the rectangle, so its own size decides
  // how much detail it needs.
  const Vec2 size = sliced ? data.Size : rect.Size();
  const float area = Area(list.ToPixels.AxisX * size.X, list.ToPixels.AxisY * size.Y);
  const TextureRegion* region = area > 0 ? data.RegionFor(area) : nullptr;
  if (region == nullptr) return;

  const Texel color = list.Tint(tint);
  const Vec2 drawnSize = list.ToPixels.Turn(rect.Size());
  if (sliced) {
    AddNineSliced(list, data, *region, rect, color);
  } else if (list.ToPixels.IsUpright() && (drawnSize - region->TexelSize).Length() < 0.75f) {
    // At its own size, a picture is sharp only when its texels lie on the pixels.
    const Vec2 corner = Snapped(list.ToPixels.Apply(rect.Min));
    // Uses the texture's size and not the rectangle's, so that one texel covers exactly one pixel:
    // 64.5 by 32 is drawn as 64 by 32 if the texture has that size.
    list.AddUpright(*region->Page, {corner, corner + region->TexelSize}, region->Uv, color, color);
  } else {
    list.AddQuad(*region->Page, list.ToPixels, rect, region->Uv, color);
  }
}

void DrawList::AddFace(const Sprite& sprite, const std::array<FaceCorner, 4>& corners, float unitsPerSprite,
                       Color tint) {
  Batches& list = *batches_;
  // The pixels that one whole picture would cover, whatever the size of this face.
  const float area = Area(list.ToPixels.AxisX, list.ToPixels.AxisY) * unitsPerSprite * unitsPerSprite;
  const TextureRegion* picture = sprite ? sprite.Data()->RegionFor(area) : nullptr;
  const TextureRegion region = picture != nullptr ? *picture : list.White();
  const Texel color = list.Tint(tint);
  std::array<Vertex, 4> vertices;
  std::ranges::transform(corners, vertices.begin(), [&](const FaceCorner& corner) {
    return Vertex{list.ToPixels.Apply(corner.Position), region.Uv.Min + region.Uv.Size() * corner.Uv, color};
  });
  // The corners may run either way round, since the sign of their area is taken into account
  // there.
  list.AddSmoothConvex(*region.Page, vertices);
}

// Counts only what is left in the list, as an opaque backdrop drops the runs before it.
int DrawList::DrawCallCount() const {
  return static_cast<int>(batches_->Runs.size());
}

}  // namespace Crownspire
