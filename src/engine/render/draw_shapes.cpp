/*
 * Draws rounded rectangles and rings. An upright rounded rectangle is put together on whole pixels
 * from quarter discs kept in the atlas and plain strips, while a turned one becomes a polygon with
 * smoothed edges. A ring is made of straight pieces in three bands that carry their own fading.
 * Plain parts use white texels, taken for upright corners from the disc's own page, so that one
 * shape can stay in one run.
 */
#include <array>
#include <numbers>

#include "engine/render/batches.h"

namespace Crownspire {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr int LargestExactRadius = 32;
constexpr int LargestDiscRadius = 256;

Vec2 Direction(float radians) {
  return {std::cos(radians), std::sin(radians)};
}

/// How many straight pieces make an arc look round.
int PiecesFor(float radiusInPixels, float turns) {
  // Grows with the root of the radius: a quarter turn at 16 pixels takes 4 * 7 * 0.25 = 7 pieces.
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(radiusInPixels) * 7 * turns)), 1, 160);
}

/// The upper right quarter of a disc. A line of texels from beyond each straight edge keeps those edges solid.
TextureRegion MakeQuarterDisc(int radius) {
  Texels picture(radius + 1, radius + 1);
  for (int y = 0; y <= radius; ++y) {
    for (int x = 0; x <= radius; ++x) {
      // Measured from the disc's centre to the texel's. Column 0 and row 0 lie half a texel beyond
      // the straight edges.
      const float distance = Vec2{static_cast<float>(x) - 0.5f, static_cast<float>(y) - 0.5f}.Length();
      // Fades over one texel at the rim: for radius 8, a distance of 7.5 is solid, 8 is half and
      // 8.5 is empty.
      const float coverage = std::clamp(static_cast<float>(radius) + 0.5f - distance, 0.0f, 1.0f);
      picture.At(x, radius - y) = Texel::White(static_cast<std::uint8_t>(std::lround(coverage * 255)));
    }
  }
  TextureRegion region = Textures::AddToAtlas(picture);
  // Leaves that extra line out of the region, one texel of radius + 1 each way, though it stays in
  // the atlas for filtering to reach.
  region.Uv.Min += region.Uv.Size() / static_cast<float>(radius + 1);
  return region;
}

/// Large radii share a few discs, so a growing circle doesn't fill the atlas.
const TextureRegion& QuarterDisc(int radius) {
  static std::array<TextureRegion, LargestDiscRadius + 1> discs;
  static int generation = 0;
  // Regions from an earlier atlas no longer hold, so all are forgotten and made again when next
  // asked for.
  if (generation != Textures::AtlasGeneration()) {
    generation = Textures::AtlasGeneration();
    discs.fill({});
  }
  // Rounds up to a multiple of 16: 33 to 48 share one disc, 49 to 64 the next. Beyond 256 the
  // largest is stretched.
  if (radius > LargestExactRadius) radius = std::min((radius + 15) / 16 * 16, LargestDiscRadius);
  if (discs[radius].Page == nullptr) discs[radius] = MakeQuarterDisc(radius);
  return discs[radius];
}

/// Four corners from the atlas and three plain strips, all on whole pixels.
void AddUprightRoundedRect(DrawList::Batches& list, Rect rect, float radius, Color top, Color bottom) {
  rect = {Snapped(rect.Min), Snapped(rect.Max)};
  // Returns before a disc is made for something that won't show.
  if (rect.Intersection(list.Clip).IsEmpty()) return;
  // Rounded down so that the core can't turn inside out: a rectangle of 21 by 9 gets a radius of 4
  // at most.
  radius = std::min(std::rint(radius), std::floor(std::min(rect.Width(), rect.Height()) / 2));
  const bool plain = top == bottom;
  const Texel high = list.Tint(top);
  const Texel low = plain ? high : list.Tint(bottom);
  if (!(radius >= 1)) {
    const TextureRegion white = list.White();
    list.AddUpright(*white.Page, rect, white.Uv, high, low);
    return;
  }

  const TextureRegion& disc = QuarterDisc(static_cast<int>(radius));
  const Rect white = Textures::White(disc.Page).Uv;
  const Rect core = rect.Inset(Insets::All(radius));
  // The gradient runs over the whole height, so the core's edges take their share of it. With
  // radius 10 and height 100, this one is a tenth of the way from top to bottom.
  const Texel coreHigh = plain ? high : list.Tint(Lerp(top, bottom, radius / rect.Height()));
  const Texel coreLow = plain ? high : list.Tint(Lerp(bottom, top, radius / rect.Height()));
  // Adds a left corner, a strip and a right corner. Swapping `hub` and `rim` mirrors the one
  // quarter disc from side to side, and the order of the V values does the same from top to
  // bottom.
  const auto addEnd = [&](float fromY, float toY, float fromV, float toV, Texel upper, Texel lower) {
    const float hub = disc.Uv.Min.X;
    const float rim = disc.Uv.Max.X;
    list.AddUpright(*disc.Page, {{rect.Min.X, fromY}, {core.Min.X, toY}}, {{rim, fromV}, {hub, toV}}, upper, lower);
    list.AddUpright(*disc.Page, {{core.Min.X, fromY}, {core.Max.X, toY}}, white, upper, lower);
    list.AddUpright(*disc.Page, {{core.Max.X, fromY}, {rect.Max.X, toY}}, {{hub, fromV}, {rim, toV}}, upper, lower);
  };
  addEnd(rect.Min.Y, core.Min.Y, disc.Uv.Max.Y, disc.Uv.Min.Y, coreLow, low);
  // The pieces meet without overlapping, so a translucent colour isn't laid down twice.
  list.AddUpright(*disc.Page, {{rect.Min.X, core.Min.Y}, {rect.Max.X, core.Max.Y}}, white, coreHigh, coreLow);
  addEnd(core.Max.Y, rect.Max.Y, disc.Uv.Min.Y, disc.Uv.Max.Y, high, coreHigh);
}

void AddTurnedRoundedRect(DrawList::Batches& list, const Rect& rect, float radius, Color top, Color bottom) {
  const TextureRegion white = list.White();
  const Rect core = rect.Inset(Insets::All(radius));
  // Counterclockwise from the upper right, to match the quarter turns that start at angle 0.
  const std::array<Vec2, 4> hubs = {core.Max, Vec2{core.Min.X, core.Max.Y}, core.Min, Vec2{core.Max.X, core.Min.Y}};
  const int pieces = PiecesFor(radius * list.ToPixels.AxisX.Length(), 0.25f);
  std::vector<Vertex> outline;
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int piece = 0; piece <= pieces; ++piece) {
      const float turns = (static_cast<float>(quarter) + static_cast<float>(piece) / static_cast<float>(pieces)) / 4;
      const Vec2 point = hubs[quarter] + Direction(turns * FullTurn) * radius;
      const Vec2 pixel = list.ToPixels.Apply(point);
      // Points that coincide would leave an edge without a direction for the smoothing. At radius
      // 0 this reduces each quarter to its one corner.
      if (!outline.empty() && (pixel - outline.back().Position).Length() < 0.01f) continue;
      // The gradient is set by height in the rectangle's own units, so it turns along with the
      // shape.
      outline.push_back({pixel, white.Uv.Min, list.Tint(Lerp(bottom, top, (point.Y - rect.Min.Y) / rect.Height()))});
    }
  }
  list.AddSmoothConvex(*white.Page, outline);
}

}  // namespace

void DrawList::AddRoundedRect(const Rect& rect, float radius, Color top, Color bottom) {
  if (rect.IsEmpty()) return;
  Batches& list = *batches_;
  radius = std::clamp(radius, 0.0f, std::min(rect.Width(), rect.Height()) / 2);
  // Mirrored top to bottom, the colours would have to swap, which only the polygon does. A
  // mirrored x is no matter, because the shape is the same on both sides.
  if (list.ToPixels.IsUpright() && list.ToPixels.AxisY.Y > 0) {
    AddUprightRoundedRect(list, list.InPixels(rect), radius * list.ToPixels.AxisY.Y, top, bottom);
  } else {
    AddTurnedRoundedRect(list, rect, radius, top, bottom);
  }
}

void DrawList::AddRing(Vec2 center, float radius, float thickness, float fill, Color color) {
  Batches& list = *batches_;
  const float scale = list.ToPixels.AxisX.Length();
  const bool shows = fill > 0 && radius * scale > 0 && thickness > 0;
  if (!shows) return;
  fill = std::min(fill, 1.0f);

  // Three bands from the inside out: fading in, solid, fading out.
  const float halfPixel = 0.5f / scale;
  const float inner = radius - thickness;
  // For a pie the two inner radii are both 0, so the first band is empty and the centre stays
  // solid.
  const std::array radii = {std::max(inner - halfPixel, 0.0f), inner > 0 ? inner + halfPixel : 0, radius - halfPixel,
                            radius + halfPixel};
  const std::array tints = {Texel(), list.Tint(color), list.Tint(color), Texel()};
  const TextureRegion white = list.White();
  const auto vertex = [&](Vec2 direction, int line) {
    return Vertex{list.ToPixels.Apply(center + direction * radii[line]), white.Uv.Min, tints[line]};
  };
  const int pieces = PiecesFor(radius * scale, fill);
  Vec2 from{0, 1};
  for (int piece = 1; piece <= pieces; ++piece) {
    // A quarter turn is twelve o'clock, and subtracting goes clockwise: at a fill of 0.5 the last
    // piece ends at -0.25, six o'clock.
    const Vec2 to = Direction((0.25f - fill * static_cast<float>(piece) / static_cast<float>(pieces)) * FullTurn);
    for (int band = 0; band < 3; ++band) {
      list.AddConvex(*white.Page,
                     std::array{vertex(from, band), vertex(from, band + 1), vertex(to, band + 1), vertex(to, band)});
    }
    // The next piece starts on exactly the same points, which leaves no gap between them.
    from = to;
  }
}

}  // namespace Crownspire
