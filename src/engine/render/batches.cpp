/*
 * Turns shapes that are already in pixels into clipped quads of four vertices, gathered into runs
 * that share a texture and a blending mode. Upright rectangles are clipped by plain arithmetic in
 * `AddUpright`, while other shapes have their corner lists cut in `AddConvex` and split up by
 * `AddFan`. Both ways end in `NewQuad`, which alone opens runs and hands out vertices, so quads
 * stay in the order they were added. Colours are premultiplied by alpha in `Tint`, which lets
 * edges fade to an all-zero texel.
 */
#include "engine/render/batches.h"

#include <algorithm>
#include <array>

namespace Crownspire {
namespace {

/// For values from 0 to 255 only, for which adding a half rounds rightly, and faster than the library does.
std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(value + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

Texel Blend(Texel from, Texel to, float t) {
  const auto part = [t](float a, float b) { return ToByte(Lerp(a, b, t)); };
  return {part(from.R, to.R), part(from.G, to.G), part(from.B, to.B), part(from.A, to.A)};
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.Min.X >= outer.Min.X && inner.Min.Y >= outer.Min.Y && inner.Max.X <= outer.Max.X &&
         inner.Max.Y <= outer.Max.Y;
}

/// Keeps the part of a convex polygon on one side of a line: above `limit` on the axis for side 1, below it for -1.
std::vector<Vertex> Cut(const std::vector<Vertex>& corners, int axis, float limit, float side) {
  std::vector<Vertex> kept;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const Vertex& from = corners[index];
    const Vertex& to = corners[(index + 1) % corners.size()];
    const float fromDepth = (from.Position[axis] - limit) * side;
    const float toDepth = (to.Position[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    // The ends lie on different sides from here on, so the division below can't be by zero. With
    // limit 10 and side 1, an edge from 4 to 14 has depths -6 and 4, so t is 0.6 and the new
    // corner lands on 10.
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), Blend(from.Tint, to.Tint, t)});
  }
  return kept;
}

// Sums a fan of triangles from the first corner. Positive when the corners run counterclockwise
// with y up, and 0 for fewer than three.
float SignedArea(std::span<const Vertex> corners) {
  float twice = 0;
  for (std::size_t index = 2; index < corners.size(); ++index) {
    const Vec2 a = corners[index - 1].Position - corners[0].Position;
    const Vec2 b = corners[index].Position - corners[0].Position;
    twice += a.X * b.Y - a.Y * b.X;
  }
  return twice / 2;
}

Vec2 RightNormal(Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The floor on the length makes two equal points give a zero vector instead of a division by
  // zero.
  return Vec2{along.Y, -along.X} / std::max(along.Length(), 1e-4f);
}

}  // namespace

// Premultiplied: a red of 1 at alpha 0.5, under a list alpha of 0.5, gives 64 for both red and
// alpha.
Texel DrawList::Batches::Tint(Color color) const {
  const float alpha = std::clamp(color.A * Alpha, 0.0f, 1.0f) * 255;
  const auto part = [alpha](float value) { return ToByte(std::clamp(value, 0.0f, 1.0f) * alpha); };
  return {part(color.R), part(color.G), part(color.B), part(1)};
}

// Maps two opposite corners and sorts them, as a mirroring transform swaps low and high. That is
// enough only for transforms that keep rectangles upright.
Rect DrawList::Batches::InPixels(const Rect& rect) const {
  const Vec2 a = ToPixels.Apply(rect.Min);
  const Vec2 b = ToPixels.Apply(rect.Max);
  return {{std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)}};
}

void DrawList::Batches::AddUpright(Texture& page, Rect rect, Rect uv, Texel top, Texel bottom) {
  if (rect.IsEmpty()) return;
  if (!Holds(Clip, rect)) {
    const Rect kept = rect.Intersection(Clip);
    if (kept.IsEmpty()) return;
    const Vec2 perPixel{1 / rect.Width(), 1 / rect.Height()};
    // The kept part as fractions of the whole: a rectangle from 0 to 100 clipped at 25 starts at
    // 0.25, so its picture starts a quarter of the way in too.
    const Rect part{(kept.Min - rect.Min) * perPixel, (kept.Max - rect.Min) * perPixel};
    uv = {uv.Min + uv.Size() * part.Min, uv.Min + uv.Size() * part.Max};
    // Held apart until `bottom` is done, since both blends need the two uncut colours.
    const Texel keptTop = Blend(bottom, top, part.Max.Y);
    bottom = Blend(bottom, top, part.Min.Y);
    top = keptTop;
    rect = kept;
  }
  const bool opaque = page.Opaque && top.A == 255 && bottom.A == 255;
  // Filling pixels is what a frame costs, so whatever a backdrop hides is dropped.
  if (opaque && Holds(rect.Inset(Insets::All(-0.4f)), Canvas)) Clear();
  // Comes after the possible `Clear`, so that a backdrop is itself the first quad of the emptied
  // list.
  Vertex* quad = NewQuad(page, !opaque);
  quad[0] = {rect.Min, uv.Min, bottom};
  quad[1] = {{rect.Max.X, rect.Min.Y}, {uv.Max.X, uv.Min.Y}, bottom};
  quad[2] = {rect.Max, uv.Max, top};
  quad[3] = {{rect.Min.X, rect.Max.Y}, {uv.Min.X, uv.Max.Y}, top};
}

void DrawList::Batches::AddQuad(Texture& page, const Affine& transform, const Rect& rect, const Rect& uv, Texel tint) {
  // A mirrored transform would swap the corners and make the rectangle look empty to `AddUpright`,
  // so it goes the general way.
  if (transform.IsUpright() && transform.AxisX.X > 0 && transform.AxisY.Y > 0) {
    AddUpright(page, {transform.Apply(rect.Min), transform.Apply(rect.Max)}, uv, tint, tint);
    return;
  }
  const std::array<Vertex, 4> corners = {{
      {transform.Apply(rect.Min), uv.Min, tint},
      {transform.Apply({rect.Max.X, rect.Min.Y}), {uv.Max.X, uv.Min.Y}, tint},
      {transform.Apply(rect.Max), uv.Max, tint},
      {transform.Apply({rect.Min.X, rect.Max.Y}), {uv.Min.X, uv.Max.Y}, tint},
  }};
  AddConvex(page, corners);
}

void DrawList::Batches::AddConvex(Texture& page, std::span<const Vertex> corners) {
  const auto inside = [&](const Vertex& corner) { return Clip.Contains(corner.Position); };
  // When the clip is the whole canvas nothing is cut, so vertices may then lie outside it.
  if (Clip == Canvas || std::ranges::all_of(corners, inside)) {
    AddFan(page, corners);
    return;
  }
  std::vector<Vertex> kept(corners.begin(), corners.end());
  // Each cut leaves the polygon convex, as `AddFan` needs. If nothing is left, `AddFan` adds
  // nothing.
  for (const int axis : {0, 1}) kept = Cut(Cut(kept, axis, Clip.Min[axis], 1), axis, Clip.Max[axis], -1);
  AddFan(page, kept);
}

void DrawList::Batches::AddSmoothConvex(Texture& page, std::span<const Vertex> corners) {
  const float area = SignedArea(corners);
  // Written this way round so that an area that isn't a number is turned away as well.
  if (!(std::abs(area) > 0.01f)) return;
  AddConvex(page, corners);

  const auto corner = [&](std::size_t index) -> const Vertex& { return corners[index % corners.size()]; };
  // The corner moved outwards by a pixel from both its edges, and fully transparent. On a straight
  // line the normals add up to 2 and the spread is 2, which gives one pixel. The sign of the area
  // turns the offset outwards for clockwise outlines.
  const auto fringe = [&](std::size_t index) {
    const Vec2 at = corner(index).Position;
    const Vec2 before = RightNormal(corner(index + corners.size() - 1).Position, at);
    const Vec2 after = RightNormal(at, corner(index + 1).Position);
    // A mitre, held back at sharp corners.
    const float spread = std::max(1 + before.X * after.X + before.Y * after.Y, 0.5f);
    return Vertex{at + (before + after) / std::copysign(spread, area), corner(index).Uv, {}};
  };
  Vertex previous = fringe(0);
  // Runs one past the last corner, where the indices wrap, to close the ring.
  for (std::size_t index = 1; index <= corners.size(); ++index) {
    const Vertex next = fringe(index);
    AddConvex(page, std::array{corner(index - 1), previous, next, corner(index)});
    previous = next;
  }
}

void DrawList::Batches::Clear() {
  Runs.clear();
  vertexCount_ = 0;
}

// Looks only at the latest run, because joining an earlier one would change what is drawn over
// what. The pointer holds until the next call, which may move the vertices.
Vertex* DrawList::Batches::NewQuad(Texture& page, bool blended) {
  if (Runs.empty() || Runs.back().Page.get() != &page || Runs.back().Blended != blended) {
    Runs.push_back({page.shared_from_this(), blended, vertexCount_});
    page.UsedLately = true;
  }
  // Both the size and the count stay multiples of four, so testing for equality is enough to have
  // room for a whole quad.
  if (vertexCount_ == vertices_.size()) vertices_.resize(std::max<std::size_t>(1024, 2 * vertexCount_));
  vertexCount_ += 4;
  return &vertices_[vertexCount_ - 4];
}

void DrawList::Batches::AddFan(Texture& page, std::span<const Vertex> corners) {
  // Two triangles to a quad. Five corners give 0 1 2 3 and then 0 3 4 4, whose second triangle is
  // empty.
  for (std::size_t index = 1; index + 1 < corners.size(); index += 2) {
    Vertex* quad = NewQuad(page, true);
    quad[0] = corners[0];
    quad[1] = corners[index];
    quad[2] = corners[index + 1];
    quad[3] = corners[std::min(index + 2, corners.size() - 1)];
  }
}

}  // namespace Crownspire
