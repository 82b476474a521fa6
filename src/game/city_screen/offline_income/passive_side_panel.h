#pragma once

#include "engine/ui/node.h"
#include "game/city_screen/side_buttons/side_slide.h"

namespace Crownspire::Events {
struct PassiveIncomeEvent;
}

namespace Crownspire::UI {

class CurrencyGroup;

/// Slides in with what the city earned while the player was away, at most once for each return to the game.
class PassiveSidePanel : public Component {
 public:
  void Layout(Node root);

  /// The part that slides; the component's own object stays active.
  Ref<GameObject> Panel;
  /// The wait in which a burst of payments is summed.
  float ShowAfter = 0.5f;
  float HideAfter = 4;

 private:
  enum class States { NonActive, Waiting, OnScreen, Showed };

  void OnEnable() override;
  void OnResume() override { Reset(); }
  void OnPassiveIncome(const Events::PassiveIncomeEvent& event);
  Routine Show();
  void Reset();

  Ref<CurrencyGroup> currency_;
  SideSlide slide_;
  RoutineHandle showRoutine_;
  States state_ = States::NonActive;
  /// Not shown yet.
  double coins_ = 0;
};

}  // namespace Crownspire::UI
