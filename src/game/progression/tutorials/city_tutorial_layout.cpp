/*
 * Lays out the seven sub-screens of CityTutorial, with texts from the script. In most steps a
 * spotlight points at a real control of the city, and the player's tap there raises the event that
 * moves the tutorial on. Only the two finish speeches go on by buttons of their own. Targets are
 * functions, so a place is looked up when it is needed and not while the layout is built.
 */
#include "game/city_screen/buildings/popup_building_panel.h"
#include "game/city_screen/location_ui_system.h"
#include "game/progression/tutorials/city_tutorial.h"
#include "game/progression/tutorials/tutorial_parts.h"
#include "game/progression/tutorials/tutorials_observer.h"

namespace Crownspire::Tutorials {

namespace {

// Looks inside the building popup, so it is meant for the step in which that popup is open.
std::optional<Rect> FinishButton() {
  return Spotlight::PlaceOf(UI::LocationUiSystem::Instance()->BuildingPopup->Object().FindChild("UpgradeButton"));
}

/// The start building's button while the tab is open, or else the tab's.
std::optional<Rect> WayToBuild() {
  // The card's presence tells whether the tab is open. Without it the light falls back to the
  // tab's button, which also guides a player who has closed the tab again.
  const GameObject* card = GameObject::Find(std::string("Card_") + TutorialsObserver::StartBuilding);
  return Spotlight::PlaceOf(card != nullptr ? card->FindChild("UpgradeButton") : GameObject::Find("Building_Button"));
}

}  // namespace

void CityTutorial::Layout(Node root) {
  // The hand sits in a node of its own, and it is this outer node that DemonstrateDrag moves.
  const Node whileMoving = Node()
                               .Stretch()
                               .Bind(whileMoving_)
                               .Add({Speech(Stand::High, Line("Move")), Node().Add({Hand()}).Bind(buildingMoveHand_)});
  // Starts hidden, and Update swaps it with whileMoving as placements start and get cancelled.
  const Node afterCancel =
      Node().Stretch().Bind(afterCancel_).Hidden().Add({PointAt(WayToBuild), Speech(Stand::High, Line("MoveAgain"))});
  // The building may stand behind a tab's button, and a tab opened through the spotlight could never be closed.
  const Node wholeSpotlight =
      Node("Building").Stretch().OnClick([this] { UI::LocationUiSystem::Instance()->ShowBuildingPopup(*building_); });

  // Only the finish screens block input, since in the other steps the taps have to reach the
  // city's own controls. The building's lambda reads building_ on each call, as it is not yet set
  // when Layout runs.
  root.Add({
      Screen("TabClickScreen", {PointAt(Spotlight::Named("Building_Button")), Speech(Stand::Middle, Line("TabClick"))})
          .Bind(tabClickScreen_),
      Screen("TabInsideScreen", {PointAt(WayToBuild), Speech(Stand::High, Line("TabInside"))}).Bind(tabInsideScreen_),
      Screen("MoveBuildingScreen", {whileMoving, afterCancel}).Bind(moveBuildingScreen_),
      Screen("BuildingClickScreen",
             {wholeSpotlight, PointAt([this] { return BuildingBounds(); }), Speech(Stand::High, Line("BuildingClick"))})
          .Bind(buildingClickScreen_),
      Screen("BuildingPopupScreen", {PointAt(FinishButton), Speech(Stand::High, Line("BuildingPopup"))})
          .Bind(buildingPopupScreen_),
      Screen("FinishScreen1",
             {Speech(Stand::Low, Line("Finish1"), {NextButton("tutorial.next", [this] { Finish1(); })})})
          .BlockInput()
          .Bind(finishScreen1_),
      Screen("FinishScreen2",
             {Speech(Stand::Low, Line("Finish2"), {NextButton("tutorial.got_it", [this] { Finish2(); })})})
          .BlockInput()
          .Bind(finishScreen2_),
  });
}

}  // namespace Crownspire::Tutorials
