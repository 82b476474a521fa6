/*
 * Picks the tutorial to load from scene changes, building upgrades and bonus spawns. While the
 * save's Tutorials flag is set, a scene change continues the first run; after that it can only
 * bring a hint tied to that scene and city. Hints are given once, because their names are recorded
 * in the save. Every load goes through LoadTutorual, which waits a frame before it queues the
 * screen and then runs the caller's preparation on it.
 */
#include "game/progression/tutorials/tutorials_observer.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/income/passive_income.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/progression/click_bonuses/click_bonus_object.h"
#include "game/progression/tutorials/bonuses_tutorial.h"
#include "game/progression/tutorials/city_tutorial.h"
#include "game/progression/tutorials/simple_tutorial.h"
#include "game/progression/tutorials/tower_tutorial.h"
#include "game/progression/tutorials/welcome_tutorial.h"
#include "game/tower/screens/tower_play_ui_system.h"

namespace Crownspire::Tutorials {
namespace {

using Utils::SceneSystem;

constexpr char Bundle[] = "tutorials";
constexpr char PassiveHint[] = "PassiveTutorial";
constexpr char BonusesHint[] = "BonusesTutorial";

/// The hints for a scene of one city, by scene and city.
const std::map<std::string, std::string> SceneHints = {{"Tower_Italy", "ItalyTowerTutorial"}};

Saves::OnlineSaveData* Save() {
  return Saves::SaveSystem::Instance()->GetLastSave();
}

const std::string& StartLocation() {
  // The first city in the shipped list is where the first run takes place, so the order of that
  // list matters and it must not be empty.
  return Locations::LocationsList::Shipped().Locations.front().Name;
}

bool IsStillToGive(const std::string& hint) {
  // Without a save nothing counts as still to give, so no hint appears that couldn't be recorded.
  return Save() != nullptr && std::ranges::count(Save()->TutorialScreens, hint) == 0;
}

void SetAsCompleted(const std::string& hint) {
  // Uses the save unchecked and doesn't look for duplicates, so callers ask IsStillToGive first.
  Save()->TutorialScreens.push_back(hint);
}

bool IsInCity() {
  return Scenes::ActiveName() == SceneSystem::LocationSceneName;
}

}  // namespace

std::vector<std::string> TutorialsObserver::HintNames() {
  std::vector<std::string> names{PassiveHint, BonusesHint};
  // A hint added to SceneHints joins the list by itself, while one started by an event has to be
  // named above.
  for (const auto& [place, name] : SceneHints) names.push_back(name);
  return names;
}

void TutorialsObserver::OnEnable() {
  Utils::ListenWhileActive(this, &TutorialsObserver::OnUpgradeComplete);
  Utils::ListenWhileActive(this, &TutorialsObserver::OnBonusSpawn);
  Scenes::ActiveSceneChanged().Connect(this, [this](const std::string& scene) { OnActiveSceneChanged(scene); });
  // The scene signal is connected directly, not through ListenWhileActive, so its disconnection is
  // arranged here; otherwise enabling again would add to the old connection.
  WhenDisabled([this] { Scenes::ActiveSceneChanged().Disconnect(this); });
}

void TutorialsObserver::Start() {
  const auto* building = dynamic_cast<Locations::UserBuilding*>(
      Locations::BuildingsPool::Instance()->GetBuildingByName(StartLocation(), StartBuilding));
  // Also reached when the building exists but isn't a UserBuilding, since the cast then gives
  // null.
  if (building == nullptr) return Log::Error("Can't find building: {}", StartBuilding);
  // Read once and kept, so the welcome screen, the end of a tower game and the return to the city
  // all measure against the same goal.
  coinsToComplete_ = building->UpgradeComponent()->GetUpgradeCostToNextLevel(Time::UtcNow());
}

void TutorialsObserver::OnActiveSceneChanged(const std::string& scene) {
  if (Save() == nullptr) return;
  if (Save()->Tutorials) return ContinueFirstRun(scene);

  // The key joins scene and city: the scene "Tower" with the city "Italy" looks up "Tower_Italy".
  const auto hint = SceneHints.find(scene + "_" + Utils::DataShareSystem::Instance()->CurrentLocationName());
  if (hint == SceneHints.end() || !IsStillToGive(hint->second)) return;
  Load<SimpleTutorial>(hint->second, false);
  SetAsCompleted(hint->second);
}

// The starting city's coins decide what a return to the city brings. With a goal of 500, coming
// back with 300 shows the welcome again, and with 600 the city tutorial.
void TutorialsObserver::ContinueFirstRun(const std::string& scene) {
  if (scene == SceneSystem::TowerSceneName) {
    UI::TowerPlayUiSystem::Instance()->TutorialMode = true;
    Load<TowerTutorial>("TowerTutorial", false);
  } else if (IsInCity() &&
             Utils::ScoreSystem::Instance()->HaveEnough(Enums::Currency::Coins, coinsToComplete_, StartLocation())) {
    Load<CityTutorial>("CityTutorial", false);
    // Ends the first run: from the next scene change on, only SceneHints is consulted. The welcome
    // branch leaves the flag set, so that the run goes on.
    Save()->Tutorials = false;
  } else if (IsInCity()) {
    Load<WelcomeTutorial>("WelcomeTutorial", false);
  }
}

void TutorialsObserver::OnUpgradeComplete(const Events::BuildingUpgradeCompleteEvent& event) {
  // Only reaching level 1 counts, so an upgrade from level 1 to 2 brings no hint.
  if (!IsInCity() || event.Building->BonusType() != Enums::BonusType::PassiveIncome || event.LevelNew != 1) return;
  if (!IsStillToGive(PassiveHint)) return;
  // LoadPassive neither checks nor records the hint, since it may also be asked for again, so both
  // are done here.
  SetAsCompleted(PassiveHint);
  LoadPassive(event.Building);
}

void TutorialsObserver::LoadPassive(Ref<Locations::UserBuilding> building) {
  Load<PassiveTutorial>(PassiveHint, true, [building](GameObject& screen) {
    screen.GetComponent<PassiveTutorial>()->SetValue(
        ToFixed(building->PassiveComponent()->GetPassiveTime(Time::UtcNow(), 1), 0));
  });
}

void TutorialsObserver::OnBonusSpawn(const Events::ClickBonusSpawnEvent& event) {
  if (!IsInCity() || !IsStillToGive(BonusesHint)) return;
  const Ref<ClickBonuses::ClickBonusObject> bonus = event.BonusObject->GetComponent<ClickBonuses::ClickBonusObject>();
  // Set before the load, which takes at least a frame, so that the bonus can't be picked before
  // its tutorial is ready.
  bonus->CanPick = false;
  Load<BonusesTutorial>(BonusesHint, true, [bonus](GameObject& screen) {
    // The bonus may be gone by the time the screen exists, and then the screen has nothing to
    // explain. The hint is recorded only below this check, so a later bonus can still bring it.
    if (!bonus) return screen.DestroyNow();
    screen.GetComponent<BonusesTutorial>()->Init(*bonus);
    SetAsCompleted(BonusesHint);
  });
}

Routine TutorialsObserver::LoadTutorual(std::string name, AbstractTutorial::Template make, bool onlyOnLocation,
                                        Prepare prepare) {
  // A tutorial belongs to the scene that asked for it, and is dropped if that is left meanwhile.
  const Ref<GameObject> canvas = GameObject::FindWithTag(AbstractTutorial::CanvasTag);
  co_await NextFrame{};
  // The canvas was looked up before the wait, so this tests the one of the asking scene; a lookup
  // here could find the next scene's canvas instead.
  if (!canvas) co_return;
  GameObject* screen = AbstractTutorial::Queue(Bundle, name, make, onlyOnLocation);
  // Queue may give no screen, and then the preparation is skipped along with anything it would
  // record.
  if (screen != nullptr && prepare) prepare(*screen);
}

}  // namespace Crownspire::Tutorials
