#pragma once

#include "game/progression/tutorials/abstract_tutorial.h"

namespace Crownspire::Events {
struct BuildingMoveStartEvent;
struct BuildingUpgradeCompleteEvent;
struct BuildingUpgradeStartEvent;
struct LocationTabOpenEvent;
}  // namespace Crownspire::Events

namespace Crownspire::Locations {
class UserBuilding;
}

namespace Crownspire::Tutorials {

/// The last link of the first run: the player buys the first building, places it, and finishes it with granted gems.
class CityTutorial : public AbstractTutorial {
 public:
  enum class States { None, TabClick, TabInside, Move, BuildingClick, BuildingPopup, Finish1, Finish2 };

  using AbstractTutorial::AbstractTutorial;
  void Layout(Node root);

  void Finish1() { state_.Set(States::Finish2); }
  void Finish2() { EndWith(*finishScreen2_); }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { state_.Set(States::TabClick); }
  void Update() override;

  Rect BuildingBounds() const;

  void MoveStart();
  Routine DemonstrateDrag();
  void BuildingClickStart();
  void BuildingPopupStart();

  void OnTabOpen(const Events::LocationTabOpenEvent& event);
  void OnMoveStart(const Events::BuildingMoveStartEvent& event);
  void OnUpgradeStart(const Events::BuildingUpgradeStartEvent& event);
  void OnPopupOpen();
  void OnUpgradeComplete(const Events::BuildingUpgradeCompleteEvent& event);

  Ref<CanvasGroup> tabClickScreen_, tabInsideScreen_, moveBuildingScreen_, buildingClickScreen_, buildingPopupScreen_,
      finishScreen1_, finishScreen2_;
  /// The two faces of the drag's screen: during the placement, and after something has cancelled it.
  Ref<GameObject> whileMoving_;
  Ref<GameObject> afterCancel_;
  Ref<GameObject> buildingMoveHand_;
  Ref<Locations::UserBuilding> building_;
  StateMachine<States> state_;
};

}  // namespace Crownspire::Tutorials
