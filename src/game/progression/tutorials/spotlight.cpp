#include "game/progression/tutorials/spotlight.h"

#include "engine/kit/kit.h"
#include "engine/render/draw_list.h"
#include "game/progression/tutorials/tutorial_parts.h"

namespace Crownspire::Tutorials {
namespace {

/// Below this height a hand from underneath would leave the screen, so it points down instead.
constexpr float LowTarget = -560;
constexpr float DownwardTurn = 140;
constexpr float RimWidth = 8;
/// A circle around anything wider would light up its neighbours too, so it gets a frame.
constexpr float WidestCircled = 500;

/// What is left of `outer` below, above, left and right of the hole.
std::array<Rect, 4> SidesAround(const Rect& hole, const Rect& outer) {
  const auto [min, max] = outer;
  return {{
      {min, {max.X, hole.Min.Y}},
      {{min.X, hole.Max.Y}, max},
      {{min.X, hole.Min.Y}, {hole.Min.X, hole.Max.Y}},
      {{hole.Max.X, hole.Min.Y}, {max.X, hole.Max.Y}},
  }};
}

Rect Grown(const Rect& rect, float margin) {
  return {rect.Min - Vec2{margin, margin}, rect.Max + Vec2{margin, margin}};
}

}  // namespace

std::optional<Rect> Spotlight::PlaceOf(const GameObject* object) {
  return object != nullptr ? std::optional(object->Transform().WorldRect()) : std::nullopt;
}

Spotlight::Target Spotlight::Named(std::string name) {
  return [name = std::move(name)] { return PlaceOf(GameObject::Find(name)); };
}

void Spotlight::Layout(Node root) {
  SetColor(Colors::Dim);
  const Node covers = Node().Bind(covers_).Hidden();
  for (int side = 0; side < 4; ++side) covers.Add({Node().BlockInput()});
  root.Stretch().Add({covers, Node("Hand").Add({Hand()}).Bind(hand_).Hidden()});
}

void Spotlight::LateUpdate() {
  hole_ = target_();
  hand_->SetActive(hole_.has_value());
  covers_->SetActive(hole_ && mode_ == Mode::CoverTheRest);
  if (!hole_) return;

  CoverAround(*hole_);
  const Vec2 center = hole_->Center();
  const bool fromAbove = center.Y < LowTarget;
  const float mirror = center.X > 0 ? -1 : 1;
  // The fingertip stays off the middle, where the target's words are.
  RectTransform& hand = hand_->Transform();
  hand.Position = center + hole_->Size() * Vec2{0.18f * mirror, fromAbove ? 0.3f : -0.25f};
  hand.Scale.X = mirror;
  hand.Rotation = fromAbove ? DownwardTurn * mirror : 0;
}

void Spotlight::CoverAround(const Rect& hole) {
  for (int index = 0; const Rect& side : SidesAround(hole, CanvasRect)) {
    RectTransform& cover = covers_->Child(index++).Transform();
    cover.Position = side.Center();
    cover.SetSize(side.Size());
  }
}

void Spotlight::Draw(DrawList& list, const Rect& rect) {
  if (!hole_ || mode_ != Mode::CoverTheRest) return;
  if (hole_->Size().X > WidestCircled) {
    const Rect lit = Grown(*hole_, RimWidth);
    for (const Rect& side : SidesAround(lit, rect)) list.AddRoundedRect(side, 0, GetColor(), GetColor());
    for (const Rect& side : SidesAround(lit, Grown(lit, RimWidth)))
      list.AddRoundedRect(side, 0, Colors::Gold, Colors::Gold);
    return;
  }
  const float radius = hole_->Size().Length() / 2 + RimWidth;
  const float reach = rect.Size().Length();
  list.AddRing(hole_->Center(), radius + reach, reach, 1, GetColor());
  list.AddRing(hole_->Center(), radius + RimWidth / 2, RimWidth, 1, Colors::Gold);
}

}  // namespace Crownspire::Tutorials
