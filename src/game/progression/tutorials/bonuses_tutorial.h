#pragma once

#include "game/economy/optional_clock.h"
#include "game/progression/tutorials/abstract_tutorial.h"

namespace Crownspire::ClickBonuses {
class ClickBonusObject;
}

namespace Crownspire::Tutorials {

/// Stops the first click bonus in the air, has the player tap it, and points to the tower game that it doubles.
class BonusesTutorial : public AbstractTutorial {
 public:
  enum class States { None, Zero, Start, ClickWait, Clicked, GoToTower };

  using AbstractTutorial::AbstractTutorial;
  void Layout(Node root);

  void Init(ClickBonuses::ClickBonusObject& bonus);
  void FirstScreenOk() { state_.Set(States::ClickWait); }
  void ClickedScreenOk() { state_.Set(States::GoToTower); }

 private:
  void OnEnable() override;
  void Update() override;

  static void StopTheBonus();
  void SetBonusPickable(bool pickable);
  void GoToTowerStart();
  void OnBonusUsed();

  Ref<CanvasGroup> zeroScreen_, firstScreen_, clickWaitScreen_, secondScreen_, goToTowerScreen_;
  Ref<ClickBonuses::ClickBonusObject> bonus_;
  StateMachine<States> state_;
  OptionalClock clock_;
};

}  // namespace Crownspire::Tutorials
