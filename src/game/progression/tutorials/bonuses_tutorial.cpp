/*
 * Leads the player from a flying click bonus to the tower game through a state machine whose steps
 * each show one screen. Init starts it; after that the clock, the two "next" buttons and
 * ClickBonusUsedEvent move it on. One clock serves both the opening wait and the last step, and
 * the tutorial ends when that clock runs out, when the player taps "later", or when the bonus is
 * lost.
 */
#include "game/progression/tutorials/bonuses_tutorial.h"

#include "engine/core/time.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/progression/click_bonuses/click_bonus.h"
#include "game/progression/click_bonuses/click_bonus_object.h"
#include "game/progression/click_bonuses/click_bonus_settings.h"
#include "game/progression/click_bonuses/click_bonus_spawner.h"

namespace Crownspire::Tutorials {
namespace {

using Enums::LocationUiStates;

/// The bonus is well on the screen by then.
constexpr float FlightTime = 3;

UI::LocationUiSystem& City() {
  return *UI::LocationUiSystem::Instance();
}

}  // namespace

void BonusesTutorial::Init(ClickBonuses::ClickBonusObject& bonus) {
  const auto& settings = ClickBonuses::ClickBonusSettings::Shipped();
  bonus_ = &bonus;
  bonus.SetBonus(
      std::make_unique<ClickBonuses::ClickBonusTower>(settings.TowerModifierValueFrom, settings.TowerBonusDuration));
  // The bonus can't be picked until ClickWait, so a tap during the flight or the first speech
  // doesn't use it up.
  bonus.CanPick = false;

  // AddStep takes the screen's Ref by value, so Layout must have bound the screens before Init
  // runs. Dropping the clock on exit frees it for GoToTower.
  AddStep(
      state_, States::Zero, zeroScreen_, [this] { clock_.Start(FlightTime, [this] { state_.Set(States::Start); }); },
      [this] { clock_.Drop(); });
  AddStep(state_, States::Start, firstScreen_, StopTheBonus);
  AddStep(
      state_, States::ClickWait, clickWaitScreen_, [this] { SetBonusPickable(true); },
      [this] { SetBonusPickable(false); });
  AddStep(state_, States::Clicked, secondScreen_);
  AddStep(state_, States::GoToTower, goToTowerScreen_, [this] { GoToTowerStart(); });
  // None has no step and shows nothing. Setting Zero then starts the flight's wait, so all steps
  // must be added above.
  state_.Set(States::None);
  state_.Set(States::Zero);
}

void BonusesTutorial::OnEnable() {
  Utils::ListenWhileActive<Events::ClickBonusUsedEvent>(this, &BonusesTutorial::OnBonusUsed);
}

void BonusesTutorial::Update() {
  clock_.Advance(Time::DeltaTime());
  // While another popup held this one up, the bonus may have flown off. There is nothing left to tap then.
  const bool inReach = bonus_ && bonus_->IsActive() && CanvasRect.Contains(bonus_->Bounds().Center());
  // Only Start gives up on a lost bonus. In later steps the player may have used it, which is no
  // reason to end.
  if (inReach || state_.CurrentState() != States::Start) return;
  // Held still and unpickable, it would keep every later bonus away.
  ClickBonuses::ClickBonusSpawner::Instance()->KillObject();
  Object().Destroy();
}

void BonusesTutorial::StopTheBonus() {
  const LocationUiStates previous = City().State.CurrentState();
  if (previous != LocationUiStates::Playing) City().State.Set(LocationUiStates::Playing);
  City().TabsSystem->SetCurrentTab(Enums::MenuTabs::None);
  ClickBonuses::ClickBonusSpawner::Instance()->PauseTween();
}

void BonusesTutorial::SetBonusPickable(bool pickable) {
  City().AllowSelectInTutorial = pickable;
  // The two flags swap: while the bonus can be tapped, ordinary building selection is off, and
  // leaving the step turns it back on.
  City().AllowSelectBuilding = !pickable;
  if (pickable) bonus_->CanPick = true;
}

void BonusesTutorial::GoToTowerStart() {
  const TimeSpan left =
      Utils::ScoreSystem::Instance()->TowerBonusTimeLeft(Utils::DataShareSystem::Instance()->CurrentLocationName());
  // The last screen stays as long as the tower bonus runs. A time left of -2 s becomes 0, so the
  // clock never gets a negative span.
  clock_.Start(std::max(left.TotalSeconds(), 0.0), [this] { Object().Destroy(); });
}

void BonusesTutorial::OnBonusUsed() {
  if (state_.CurrentState() == States::ClickWait) state_.Set(States::Clicked);
}

}  // namespace Crownspire::Tutorials
