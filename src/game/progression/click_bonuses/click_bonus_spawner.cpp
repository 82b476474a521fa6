/*
 * Keeps the schedule of the bonuses and launches them. CheckSpawnTime picks a moment, timer_
 * counts down to it in Update, and SpawnRandomBonus sends the object off. The tap event or
 * ClickBonusNotUsed then leads to ScheduleAfterBonus, which draws the next moment. spawned_ is
 * true from the launch to the end of the flight and stops a second random bonus. The next time and
 * the mark of an unused bonus lie in SecurePrefs, so they outlast the scene.
 */
#include "game/progression/click_bonuses/click_bonus_spawner.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/city_screen/location_ui_system.h"
#include "game/economy/field/iso_spawner.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/click_bonuses/click_bonus_object.h"
#include "game/progression/click_bonuses/click_bonus_settings.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::ClickBonuses {
namespace {

namespace PrefNames = Utils::PrefNames;

/// The least and the most seconds to wait when the stored time has passed, and when the city is busy.
constexpr Vec2 OverdueWait{4, 8};
constexpr Vec2 BusyWait{1, 3};
/// The tutorial needs its bonus in a known place.
constexpr float TutorialSpeed = 3;
constexpr int TutorialPath = 2;

DateTime Soon(Vec2 seconds) {
  return Time::UtcNow().AddSeconds(Random::Range(seconds.X, seconds.Y));
}

// Draws the next moment and stores it, unlike Soon, which leaves the prefs alone. The mark of an
// unused bonus makes a minute count as 30 seconds: a range of 2 to 4 minutes gives 120 to 240
// seconds normally and 60 to 120 after a miss.
DateTime NextRandomSpawnTime() {
  const ClickBonusSettings& settings = ClickBonusSettings::Shipped();
  const float secondsPerMinute = SecurePrefs::GetBool(PrefNames::ClickBonusUnused) ? 30 : 60;
  const DateTime time = Soon(Vec2{settings.RandomMinutesFrom, settings.RandomMinutesTo} * secondsPerMinute);
  SecurePrefs::SetString(PrefNames::ClickBonusNextSpawnTime, time.ToString());
  return time;
}

bool IsCityFree() {
  const UI::MainUiSystem& menus = *UI::MainUiSystem::Instance();
  return UI::LocationUiSystem::Instance()->State.CurrentState() == Enums::LocationUiStates::Playing &&
         menus.CurrentScreen() == Enums::MenuScreens::Empty && menus.CurrentPopup() == Enums::Popups::None;
}

bool HasHadTutorial() {
  return std::ranges::count(Saves::SaveSystem::Instance()->GetLastSave()->TutorialScreens, "BonusesTutorial") > 0;
}

}  // namespace

void ClickBonusSpawner::Layout(Node root) {
  const Locations::ClickBonusArt& art = Locations::Catalog::Shipped().ClickBonuses;
  root.With<Locations::IsoSpawner>().Bind(spawner_);
  spawner_->AutoSpawn = false;
  spawner_->Paths = art.Paths;
  spawner_->Speed = art.Speed;
  for (const std::string& sprite : art.Sprites) {
    // The factories hold references into the shipped catalogue, not copies, so it must stay in
    // place for as long as the spawner can call them. Their order is that of art.Sprites, which
    // makes the tutorial's bonus the first sprite.
    spawner_->ObjectsForSpawn.push_back(
        [&sprite, &art]() -> GameObject& { return ClickBonusObject::Create(sprite, art.Glow); });
  }
}

void ClickBonusSpawner::OnEnable() {
  Utils::ListenWhileActive<Events::ClickBonusUsedEvent>(this, &ClickBonusSpawner::OnBonusUsed);
  CheckSpawnTime();
}

void ClickBonusSpawner::OnDisable() {
  // Clearing spawned_ here also makes a later ScheduleAfterBonus for the same bonus return at
  // once.
  if (std::exchange(spawned_, false)) SecurePrefs::SetBool(PrefNames::ClickBonusUnused, true);
}

void ClickBonusSpawner::Update() {
  timer_.Advance(Time::DeltaTime());
}

// Runs on enable and on resume, and does nothing while a bonus is out or the crowns are too few. A
// missing or unreadable time is drawn anew, a time still to come is kept, and one that has passed
// gives a short wait without being rewritten.
void ClickBonusSpawner::CheckSpawnTime() {
  if (spawned_ || Utils::ScoreSystem::Instance()->AllCrowns() < ClickBonusSettings::Shipped().MinPrestige) return;
  const std::optional<DateTime> stored = DateTime::Parse(SecurePrefs::GetString(PrefNames::ClickBonusNextSpawnTime));
  if (!stored) return StartTimerToNextSpawn(NextRandomSpawnTime());
  StartTimerToNextSpawn(Time::UtcNow() > *stored ? Soon(OverdueWait) : *stored);
}

// The time must not lie in the past: such a time is only logged, and the timer is not started.
void ClickBonusSpawner::StartTimerToNextSpawn(DateTime time) {
  const double seconds = (time - Time::UtcNow()).TotalSeconds();
  if (seconds < 0) return Log::Error("timeToSpawn < 0 ({})", ToFixed(seconds, 0));
  timer_.Start(seconds, [this] { SpawnRandomBonus(); });
}

void ClickBonusSpawner::SpawnRandomBonus() {
  if (spawned_) return;
  // A busy city is tried again after 1 to 3 seconds. The stored time stays as it is.
  if (!IsCityFree()) return StartTimerToNextSpawn(Soon(BusyWait));

  spawned_ = true;
  GameObject& object = HasHadTutorial()
                           ? spawner_->SpawnRandom()
                           : spawner_->SpawnRandom(&spawner_->ObjectsForSpawn.at(0), TutorialSpeed, TutorialPath);
  Utils::TriggerEvent(Events::ClickBonusSpawnEvent{&object});
}

void ClickBonusSpawner::SpawnCustomBonus(std::unique_ptr<IClickBonus> bonus) {
  Log::Info("{}", bonus->Describe("spawned"));
  // The object's OnEnable drops its reward, so this one must be set after the spawn. The log line
  // above has to come before the move, which leaves bonus empty.
  spawner_->SpawnRandom().GetComponent<ClickBonusObject>()->SetBonus(std::move(bonus));
  spawned_ = true;
}

void ClickBonusSpawner::KillObject() {
  spawner_->KillAll();
}

void ClickBonusSpawner::PauseTween() {
  spawner_->PauseAll();
}

void ClickBonusSpawner::ClickBonusNotUsed() {
  // A bonus that goes down with the scene leaves the stored time as it is, so the next visit soon brings another.
  if (Object().IsActiveInTree()) ScheduleAfterBonus(true);
}

void ClickBonusSpawner::ScheduleAfterBonus(bool unused) {
  // The first call for a bonus wins. A tap schedules through the event, and whatever the removal
  // of the object reports afterwards finds spawned_ false and can't mark it as unused.
  if (!std::exchange(spawned_, false)) return;
  // Must be stored before the next time is drawn, because NextRandomSpawnTime reads it.
  SecurePrefs::SetBool(PrefNames::ClickBonusUnused, unused);
  StartTimerToNextSpawn(NextRandomSpawnTime());
}

}  // namespace Crownspire::ClickBonuses
