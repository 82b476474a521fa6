/*
 * Listens for game events and grants a secret avatar when a milestone is reached. The handlers
 * compare counts from the last save, the scores or the event itself with their thresholds, and
 * Grant passes the avatar on as a purchase event. The best score is noted at the start of a game,
 * so that its end can tell whether the record was beaten.
 */
#include "game/progression/avatars/secret_avatars_observer.h"

#include <algorithm>

#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/progression/avatars/avatar_list.h"

namespace Crownspire::Avatars {
namespace {

constexpr char SadoMazo[] = "SadoMazo";
constexpr char Gmo[] = "Gmo";
constexpr char Zombie[] = "Zombie";
constexpr char Leshiy[] = "Leshiy";
constexpr char Orc[] = "Orc";

void Grant(const std::string& name) {
  const std::vector<AvatarData>& secrets = AvatarList::Secret().Avatars;
  const auto avatar = std::ranges::find(secrets, name, &AvatarData::SystemName);
  // A name that is not in the secret list sends nothing, and neither does an avatar that is
  // already unlocked. The event carries a pointer into the shipped list, not a copy.
  if (avatar != secrets.end() && !avatar->Unlocked()) Utils::TriggerEvent(Events::AvatarPurchaseEvent{&*avatar});
}

const Saves::OnlineSaveData& Save() {
  return *Saves::SaveSystem::Instance()->GetLastSave();
}

int BestScore() {
  return Utils::ScoreSystem::Instance()->GetBestScore(Utils::DataShareSystem::Instance()->CurrentLocationName());
}

}  // namespace

void SecretAvatarsObserver::OnEnable() {
  Utils::ListenWhileActive<Events::VideoAdRewardEvent>(this, &SecretAvatarsObserver::OnVideoAdReward);
  Utils::ListenWhileActive<Events::GameStartEvent>(this, &SecretAvatarsObserver::OnGameStart);
  Utils::ListenWhileActive(this, &SecretAvatarsObserver::OnGameOver);
  Utils::ListenWhileActive(this, &SecretAvatarsObserver::OnWorkersUsed);
}

void SecretAvatarsObserver::OnVideoAdReward() {
  // Compared for equality, so that views after the 500th do not ask for the grant again.
  if (Save().VideoAdCount == AdViewsForAvatar) Grant(SadoMazo);
}

void SecretAvatarsObserver::OnGameStart() {
  // Must be noted before the game can raise the record, or OnGameOver would compare the new record
  // with itself.
  bestScoreAtStart_ = BestScore();
}

void SecretAvatarsObserver::OnGameOver(const Events::GameOverEvent& event) {
  // A record of 95 at the start and 96 after a continued game grants it. A start at 90 does not,
  // since the old record must lie above 90.
  if (event.ContinueUsed && bestScoreAtStart_ > MinRecordForAvatar && BestScore() > bestScoreAtStart_) Grant(Gmo);
  if (Save().TowerGamesCount == Tower1000Plays) Grant(Zombie);
  if (Save().TowerGamesCount == Tower10000Plays) Grant(Leshiy);
}

void SecretAvatarsObserver::OnWorkersUsed(const Events::WonderWorkersUsedEvent& event) {
  if (event.CountToday == WorkersPurchasesForAvatar) Grant(Orc);
}

}  // namespace Crownspire::Avatars
