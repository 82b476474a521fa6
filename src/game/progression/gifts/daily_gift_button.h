#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "game/progression/gifts/daily_gift.h"

namespace Crownspire {
class Box;
}

namespace Crownspire::UI {

/// The term that words a booster's length. Each length on offer has its own.
std::string BoosterHoursTerm(int hours);

/// One day of the calendar.
class DailyGiftButton : public Component {
 public:
  DailyGiftButton(int day, const Store::DailyGift& gift) : day_(day), gift_(gift) {}
  void Layout(Node root);

  /// The day whose gift comes next: green and wiggling when it is due, and red until then.
  void SetActive(bool canActivate);
  /// A day that is taken.
  void SetChecked() { Show(std::nullopt, true); }
  /// A day to come.
  void SetInactive() { Show(std::nullopt, false); }

  void ActivateGift();

 private:
  void OnDisable() override { EndWiggle(); }

  /// Only the cell with a border can be tapped.
  void Show(std::optional<Color> border, bool checked);
  void StartWiggle();
  void EndWiggle();

  int day_;
  Store::DailyGift gift_;
  Ref<Box> border_;
  Ref<CanvasGroup> content_;
  Ref<GameObject> check_;
  Tween tween_;
};

}  // namespace Crownspire::UI
