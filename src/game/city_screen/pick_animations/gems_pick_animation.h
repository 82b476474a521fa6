#pragma once

#include "engine/core/scene_singleton.h"
#include "game/city_screen/pick_animations/icon_flights.h"

namespace Crownspire::UI {

class CurrentBalancePanel;

/// Flies gems into their balance, which keeps its old number until the last one has landed.
class GemsPickAnimation : public SceneSingleton<GemsPickAnimation> {
 public:
  static constexpr int MaxObjects = 10;

  explicit GemsPickAnimation(CurrentBalancePanel& balancePanel);

  /// Call it before the gems are paid. The position is on the canvas, and the size is that of the source's icon.
  void StartAnimation(int objectsCount, Vec2 startPos, Vec2 startSize);
  void StartAnimation(int objectsCount, Vec2 startPos);

 private:
  void OnArrival();

  Ref<CurrentBalancePanel> balancePanel_;
  IconFlights flights_;
  int activeTweens_ = 0;
};

}  // namespace Crownspire::UI
