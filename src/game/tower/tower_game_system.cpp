/*
 * Sets up a tower game when the scene starts and follows it to its end. Start settles the city,
 * adds the matching builder and background, spends a waiting bonus and then starts the builder,
 * unless a tutorial will do that. The game's state follows the game-over and continue events. In a
 * challenge, a game over also sends the result, after which the scene is left for the clans view
 * with the former city restored.
 */
#include "game/tower/tower_game_system.h"

#include <stdexcept>

#include "base/log.h"
#include "base/promise.h"
#include "engine/prefs/prefs.h"
#include "game/clans/clans_service.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/modifiers/modificator.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/tower/builders/collapsing_tower_builder.h"
#include "game/tower/builders/future_builder.h"
#include "game/tower/builders/tower_builder.h"
#include "game/tower/screens/tower_play_ui_system.h"
#include "game/tower/view/tower_background.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::Tower {
namespace {

using Utils::DataShareSystem;
namespace PrefNames = Utils::PrefNames;

constexpr char PyramidCityName[] = "Egypt";

// Only adds the component; the builder gets its city later, in InitBuilder, because a tutorial may
// hold the game back.
AbstractTowerBuilder& AddBuilder(GameObject& root, const Locations::LocationInfo& city) {
  switch (city.GameMode) {
    case Enums::GameMode::Stack: return root.AddComponent<TowerBuilder>();
    case Enums::GameMode::Physics: return root.AddComponent<CollapsingTowerBuilder>();
    case Enums::GameMode::BlockReduce: {
      auto& builder = root.AddComponent<FutureBuilder>();
      builder.MoveToCenter = city.Name == PyramidCityName;
      return builder;
    }
  }
  throw std::invalid_argument("Unknown game mode: " + Enums::Name(city.GameMode));
}

/// There is room for one; the newest wins.
void KeepUnsentResult(const std::string& groupId, int score) {
  // The older result is logged in full because the next write replaces it.
  if (const std::string older = SecurePrefs::GetString(PrefNames::NotSendedChallenge); !older.empty()) {
    Log::Error("NotSendedChallenge is not empty,\n{}", older);
  }
  SecurePrefs::SetString(PrefNames::NotSendedChallenge, Protocol::Encode(Clans::ChallengeInfo{score, groupId}));
}

}  // namespace

void TowerGameSystem::OnEnable() {
  Utils::ListenWhileActive(this, &TowerGameSystem::OnGameOverEnter);
  // The event type is spelled out because this handler has no parameter to take it from.
  Utils::ListenWhileActive<Events::ContinueUsedEvent>(this, &TowerGameSystem::OnContinueUsed);
}

void TowerGameSystem::Start() {
  ChooseLocation();
  // Leaves before the bonus is touched, so a failed start doesn't use it up.
  if (location_ == nullptr) return Log::Error("[Tower init] Location not found");
  Init();
  // The bonus has to be in place before the builder starts the game.
  UseTowerBonus();
  if (!UI::TowerPlayUiSystem::Instance()->TutorialMode) InitBuilder();
}

void TowerGameSystem::ChooseLocation() {
  location_ = prevLocation_ = DataShareSystem::Instance()->CurrentLocation;
  const std::string challenge = SecurePrefs::GetString(PrefNames::ChallengeLocation);
  if (challenge.empty()) return;
  // Deleted before the lookup, so a challenge is tried once and an unknown city doesn't come up
  // again in the next game.
  SecurePrefs::DeleteKey(PrefNames::ChallengeLocation);

  const Locations::LocationInfo* city = Locations::LocationsList::Shipped().GetByName(challenge);
  // A server may name a city that this version lacks. An ordinary game is better than an empty screen.
  if (city == nullptr) return Log::Error("[Tower init] Location not found");
  ChallengeMode = true;
  // The shared location changes too, so that other code sees the challenge's city; prevLocation_
  // keeps the old one for ExitChallengeMode.
  DataShareSystem::Instance()->CurrentLocation = location_ = city;
}

void TowerGameSystem::Init() {
  ActiveBuilder = &AddBuilder(Object(), *location_);
  Background->Init(*location_);
}

void TowerGameSystem::InitBuilder() {
  ActiveBuilder->Init(*location_);
}

void TowerGameSystem::UseTowerBonus() {
  const Ref<Utils::ScoreSystem> score = Utils::ScoreSystem::Instance();
  if (!score->TowerBonusIsActive(location_->Name)) return;
  // The modifier ends with the scene, so the bonus lasts for this one game.
  Object().AddComponent<Locations::CustomModifier>().Init(Enums::ModificatorTypes::TowerCoins,
                                                          score->GetTowerBonusValue(location_->Name), location_);
  // The value has been read by now, so the stored bonus can be cleared and the next game starts
  // without it.
  score->DeactivateTowerBonus(location_->Name);
}

void TowerGameSystem::OnGameOverEnter(const Events::GameOverEvent& event) {
  state_ = Enums::GameStates::GameOver;
  if (!ChallengeMode) return;
  if (event.ContinueUsed) {
    Log::Error("Continue used in challenge mode");
    // A result reached with a continue isn't sent; the challenge just ends.
    StartRoutine(ExitChallengeMode());
  } else {
    // The tower holds one entry more than the score counts, as on the play screen: 8 entries make
    // a score of 7.
    ReportChallenge(static_cast<int>(event.Tower.size()) - 1);
  }
}

void TowerGameSystem::ReportChallenge(int score) {
  const std::string groupId = SecurePrefs::GetString(PrefNames::ChallengeGroupId);
  UI::MainUiSystem::Instance()->ShowSpinner();
  // The failure handler copies the id and the score and doesn't touch this object, so it stands
  // before While(this). The last step needs the object and comes after it. The challenge is left
  // whether sending worked or not, so a failed request doesn't strand the player behind the
  // spinner.
  Clans::ClansService::SendChallengeResult(groupId, score)
      .Catch([groupId, score](const std::exception&) { KeepUnsentResult(groupId, score); })
      .While(this)
      .Finally([this] { StartRoutine(ExitChallengeMode()); });
}

Routine TowerGameSystem::ExitChallengeMode() {
  // Everyone else hears of the game over first, while the challenge's city is still the current one.
  co_await NextFrame{};
  co_await EndOfFrame{};
  ChallengeMode = false;
  // Must come before the load, so that the next scene finds the player's own city and not the
  // challenge's.
  DataShareSystem::Instance()->CurrentLocation = prevLocation_;
  Utils::SceneSystem::Instance()->LoadLastLocation(Enums::MenuTabs::None, Enums::LocationUiStates::Clans);
}

}  // namespace Crownspire::Tower
