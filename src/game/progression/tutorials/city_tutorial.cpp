/*
 * Walks the player through buying, placing and finishing a building, with the real city UI doing
 * the work. City events move the state machine on, and each handler checks the current state or
 * the building first, so unrelated actions don't skip steps. building_ is set when the placement
 * starts, and the later steps rely on it. TutorialMode is on for as long as the component is
 * enabled.
 */
#include "game/progression/tutorials/city_tutorial.h"

#include "engine/iso/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "game/city_screen/location_ui_system.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/user_building.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/progression/tutorials/hand_script.h"

namespace Crownspire::Tutorials {
namespace {

constexpr Vec2 BuildingMoveTargetPosition{0, 60};
constexpr float DragDelay = 0.3f;
constexpr float DragTime = 1;
// Must exceed DragDelay plus DragTime: 0.3 + 1 = 1.3 s, which leaves the hand 0.3 s at its target
// before the next round.
constexpr float DragPeriod = 1.6f;
constexpr float BuildingClickDelay = 1;

UI::LocationUiSystem& City() {
  return *UI::LocationUiSystem::Instance();
}

}  // namespace

void CityTutorial::Awake() {
  AddStep(state_, States::TabClick, tabClickScreen_);
  AddStep(state_, States::TabInside, tabInsideScreen_);
  AddStep(state_, States::Move, moveBuildingScreen_, [this] { MoveStart(); });
  // Added by hand and not through AddStep, because BuildingClickStart delays the fade-in and hooks
  // into its start.
  state_.Add(States::BuildingClick, {.Enter = [this](States, States) { BuildingClickStart(); },
                                     .Exit =
                                         [this](States, States) {
                                           City().AllowSelectInTutorial = false;
                                           HideScreen(*buildingClickScreen_);
                                         }});
  // Closing the popup on exit clears the view for the finish speeches, however the upgrade came to
  // its end.
  AddStep(
      state_, States::BuildingPopup, buildingPopupScreen_, [this] { BuildingPopupStart(); },
      [] { City().ClosePopup(); });
  AddStep(state_, States::Finish1, finishScreen1_);
  AddStep(state_, States::Finish2, finishScreen2_);
  state_.Set(States::None);
}

void CityTutorial::OnEnable() {
  City().TutorialMode = true;
  Utils::ListenWhileActive(this, &CityTutorial::OnTabOpen);
  Utils::ListenWhileActive(this, &CityTutorial::OnMoveStart);
  Utils::ListenWhileActive(this, &CityTutorial::OnUpgradeStart);
  Utils::ListenWhileActive<Events::LocationPopupOpenEvent>(this, &CityTutorial::OnPopupOpen);
  Utils::ListenWhileActive(this, &CityTutorial::OnUpgradeComplete);
}

void CityTutorial::OnDisable() {
  // The city's UI may be gone before the tutorial is.
  if (const auto city = UI::LocationUiSystem::Instance()) city->TutorialMode = false;
}

void CityTutorial::Update() {
  if (state_.CurrentState() != States::Move) return;
  // Losing the focus cancels a placement, which on a desktop happens all the time.
  const bool moving = City().State.CurrentState() == Enums::LocationUiStates::Moving;
  whileMoving_->SetActive(moving);
  afterCancel_->SetActive(!moving);
  // Repeated every frame of the step, so the button stays hidden even when a new placement shows
  // it again.
  City().CancelMoveButton->Object().SetActive(false);
}

Rect CityTutorial::BuildingBounds() const {
  return building_->Renderer().Transform().WorldRect();
}

void CityTutorial::MoveStart() {
  // Leaves the hand's movement to DemonstrateDrag alone.
  buildingMoveHand_->GetComponentInChildren<HandScript>(true)->SetEnabled(false);
  StartRoutine(DemonstrateDrag());
}

Routine CityTutorial::DemonstrateDrag() {
  while (state_.CurrentState() == States::Move) {
    // Each round starts from the building's present place, so the hand follows a building that the
    // player has already moved.
    buildingMoveHand_->Transform().Position = BuildingBounds().Center();
    Tween::Move(*buildingMoveHand_, BuildingMoveTargetPosition, DragTime).SetEase(Ease::InOutSine).SetDelay(DragDelay);
    co_await WaitSeconds{DragPeriod};
  }
}

void CityTutorial::BuildingClickStart() {
  ShowScreen(*buildingClickScreen_).SetDelay(BuildingClickDelay).OnStart([this] {
    // Stops the construction from completing by itself while the player is still being shown how
    // to finish it.
    building_->UpgradeComponent()->PauseTimer();
  });
  City().AllowSelectInTutorial = true;
}

void CityTutorial::BuildingPopupStart() {
  // Grants exactly the present price: at a cost of 12 the event carries 12 gems. At 0 there is
  // nothing to grant and no event is sent.
  const int gems = building_->UpgradeComponent()->GetGemsCost();
  if (gems > 0) Utils::TriggerEvent(Events::TutorialGemsEvent{gems});
}

void CityTutorial::OnTabOpen(const Events::LocationTabOpenEvent& event) {
  if (state_.CurrentState() == States::TabClick && event.NextTab == Enums::MenuTabs::Build)
    state_.Set(States::TabInside);
}

void CityTutorial::OnMoveStart(const Events::BuildingMoveStartEvent& event) {
  if (state_.CurrentState() != States::TabInside) return;
  // Set before the state changes, because the Move step reads the building's bounds.
  building_ = dynamic_cast<Locations::UserBuilding*>(event.Building);
  state_.Set(States::Move);
}

void CityTutorial::OnUpgradeStart(const Events::BuildingUpgradeStartEvent& event) {
  // An upgrade of some other building doesn't count as the placement.
  if (state_.CurrentState() == States::Move && building_ == event.Building) state_.Set(States::BuildingClick);
}

void CityTutorial::OnPopupOpen() {
  if (state_.CurrentState() == States::BuildingClick) state_.Set(States::BuildingPopup);
}

void CityTutorial::OnUpgradeComplete(const Events::BuildingUpgradeCompleteEvent& event) {
  // The state is not checked, so a building that completes early goes straight to the first finish
  // speech from whatever step is showing.
  if (building_ == event.Building) state_.Set(States::Finish1);
}

}  // namespace Crownspire::Tutorials
