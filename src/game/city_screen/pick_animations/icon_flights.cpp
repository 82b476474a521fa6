/*
 * Sends pooled copies of the target's icon from random points around a spot to the target. Fly
 * launches one, waits TimeBetween and launches the next, so several are in the air at once; each
 * goes back to the pool as it lands and then reports its arrival.
 */
#include "game/city_screen/pick_animations/icon_flights.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/node.h"

namespace Crownspire::UI {
namespace {

Vec2 InsideUnitCircle() {
  const float angle = Random::Range(0.0f, 360.0f) * RadiansPerDegree;
  // The square root spreads the points evenly over the disc; a plain random radius would crowd
  // them around the centre.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Random::Range(0.0f, 1.0f));
}

}  // namespace

IconFlights::IconFlights(GameObject& target) : target_(&target) {
  icons_.SetTemplate([this]() -> GameObject& {
    return Node("Flying").With<Image>(target_->GetComponent<Image>()->GetSprite()).Size(TargetWidth());
  });
}

Routine IconFlights::Fly(Ref<GameObject> parent, int count, Vec2 spot, float startWidth,
                         std::function<void()> onArrival) {
  for (int i = 0; i < count; ++i) {
    GameObject& icon = icons_.Spawn(parent.Get());
    RectTransform& place = icon.Transform();
    // The icon is put on the target for a moment only to read the end point in its parent's
    // coordinates, which is what the move tween works in.
    place.SetWorldPosition(target_->Transform().WorldRect().Center());
    const Vec2 end = place.Position;
    place.SetWorldPosition(spot + InsideUnitCircle() * SpreadSize);
    Node(icon).Scale(startWidth / TargetWidth());

    // The time depends on the distance: 700 units at a speed of 1400 take half a second.
    const float seconds = (end - place.Position).Length() / Speed;
    const auto arrive = [this, &icon, onArrival] {
      icons_.Despawn(icon);
      if (onArrival) onArrival();
    };
    Tween::Scale(icon, 1, seconds).SetEase(MoveEase);
    Tween::Move(icon, end, seconds).SetEase(MoveEase).OnComplete(arrive);
    co_await WaitSeconds{TimeBetween};
  }
}

}  // namespace Crownspire::UI
