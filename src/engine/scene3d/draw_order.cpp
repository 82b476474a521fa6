/*
 * Sorts boxes for painting without a depth buffer. Each box becomes a solid with its three turned
 * axes, and a pairwise test looks for planes that part two solids. A depth-first walk then emits
 * whatever a box can hide before the box itself. Pairs whose canvas rectangles don't meet are
 * skipped, since their order can't show.
 */
#include "engine/scene3d/draw_order.h"

#include <array>
#include <limits>

namespace Crownspire {
namespace {

/// Boxes that overlap by less than this share of their sizes count as touching.
constexpr float Touching = 0.002f;

struct Solid {
  Vec3 Center;
  Vec3 Size;
  std::array<Vec3, 3> Axes;

  // Half the box's extent along `direction`: an unturned box of size (2, 4, 6) reaches 2 along y.
  float Reach(Vec3 direction) const {
    return (std::abs(Dot(Axes[0], direction)) * Size.X + std::abs(Dot(Axes[1], direction)) * Size.Y +
            std::abs(Dot(Axes[2], direction)) * Size.Z) /
           2;
  }
};

/// Whether `near` can hide part of `far`, judged by the planes that part them.
bool CanHide(const Solid& near, const Solid& far, Vec3 view) {
  float widestGap = std::numeric_limits<float>::lowest();
  bool hides = false;
  for (const Solid* solid : {&near, &far}) {
    for (const Vec3 axis : solid->Axes) {
      const float distance = Dot(far.Center - near.Center, axis);
      const float reach = near.Reach(axis) + far.Reach(axis);
      const float gap = std::abs(distance) - reach;
      const bool farIsBeyond = distance * Dot(view, axis) > 0;
      // This plane parts the boxes with `far` on the viewer's side, or runs along the view, so
      // `near` can't cover it.
      if (gap >= -Touching * reach && !farIsBeyond) return false;
      if (gap <= widestGap) continue;
      widestGap = gap;
      // If no plane rules it out, the axis with the widest gap decides.
      hides = farIsBeyond;
    }
  }
  return hides;
}

}  // namespace

std::vector<std::size_t> BackToFront(std::span<const SeenBox> boxes, Vec3 viewDirection) {
  std::vector<Solid> solids;
  for (const SeenBox& box : boxes) {
    const Quaternion& turn = box.Place.Rotation;
    solids.push_back(
        {box.Place.Position, box.Place.Scale, {turn.Turn({1, 0, 0}), turn.Turn({0, 1, 0}), turn.Turn({0, 0, 1})}});
  }

  std::vector<std::size_t> order;
  std::vector<bool> taken(boxes.size());
  const auto take = [&](const auto& self, std::size_t box) -> void {
    // Marked before the recursion, so that boxes hiding each other in a circle can't recurse
    // forever.
    taken[box] = true;
    for (std::size_t other = 0; other < boxes.size(); ++other) {
      if (taken[other] || boxes[box].OnCanvas.Intersection(boxes[other].OnCanvas).IsEmpty()) continue;
      if (CanHide(solids[box], solids[other], viewDirection)) self(self, other);
    }
    order.push_back(box);
  };
  for (std::size_t box = 0; box < boxes.size(); ++box) {
    if (!taken[box]) take(take, box);
  }
  return order;
}

}  // namespace Crownspire
