#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "game/online/current_save.h"

namespace Crownspire::Cloud {
namespace {

namespace PrefNames = Utils::PrefNames;

/// Smaller changes of the crowns aren't worth a request.
constexpr double PrestigeStep = 0.01;

Promise<std::string_view> TowerBoardOf(std::string_view city) {
  const auto board = std::ranges::find(Protocol::TowerBoards, city, &Protocol::TowerBoard::City);
  if (board != Protocol::TowerBoards.end()) return Promise<std::string_view>::Resolved(board->Id);
  return Promise<std::string_view>::Rejected(
      std::invalid_argument(fmt::format("location `{}` not have leaderboard", city)));
}

}  // namespace

Promise<CloudService::Rows> CloudService::LoadPrestigeLeaderboard() {
  return NakamaClient::LoadLeaderboard(TopPrestigeLeaderboardId, LeaderboardSize, {}, true);
}

Promise<std::optional<LeaderboardData>> CloudService::LoadMeInPrestigeLeaderboard() {
  return NakamaClient::LoadMeInLeaderboard(TopPrestigeLeaderboardId, true);
}

Promise<CloudService::Rows> CloudService::LoadTowerLeaderboard(std::string_view city) {
  return TowerBoardOf(city).Then(
      [](std::string_view board) { return NakamaClient::LoadLeaderboard(board, LeaderboardSize, {}, false); });
}

Promise<std::optional<LeaderboardData>> CloudService::LoadMeInTowerLeaderboard(std::string_view city) {
  return TowerBoardOf(city).Then(
      [](std::string_view board) { return NakamaClient::LoadMeInLeaderboard(board, false); });
}

Promise<CloudService::Rows> CloudService::LoadClansLeaderboard() {
  return NakamaClient::LoadLeaderboard(ClansLeaderboardId, LeaderboardSize, {}, true);
}

Promise<> CloudService::SendTopPrestige(double crowns, const std::string& displayName, const std::string& avatar) {
  const std::int64_t score = ToInt64(std::floor(crowns * LeaderboardData::PrestigeScale));
  return NakamaClient::WriteLeaderboardValue(TopPrestigeLeaderboardId, score, displayName, avatar).Then([crowns] {
    SecurePrefs::SetDouble(PrefNames::LastPrestigeSended, crowns);
  });
}

Promise<> CloudService::SendTowerBestResult(std::int64_t height, std::string_view city, const std::string& displayName,
                                            const std::string& avatar) {
  return TowerBoardOf(city).Then([height, displayName, avatar](std::string_view board) {
    return NakamaClient::WriteLeaderboardValue(board, height, displayName, avatar);
  });
}

Promise<> CloudService::CheckPrestigeSending() {
  const Saves::OnlineSaveData* save = CurrentSave();
  if (save == nullptr || BoardsHeld()) return Promise<>::Resolved();
  const double crowns = Utils::ScoreSystem::Instance()->AllCrowns();
  const double sent = SecurePrefs::GetDouble(PrefNames::LastPrestigeSended);
  if (std::abs(crowns - sent) <= PrestigeStep) return Promise<>::Resolved();
  return SendTopPrestige(crowns, save->PlayerDisplayName, save->SelectedAvatar);
}

void CloudService::OnGameOver(const Events::GameOverEvent& event) {
  const std::string city = Utils::DataShareSystem::Instance()->CurrentLocationName();
  const DateTime now = Time::UtcNow();
  const std::string sentKey = PrefNames::MaxSendedTowerTop(city, now);
  const std::string reachedKey = PrefNames::MaxReachedTowerTop(city, now);

  const int height = static_cast<int>(event.Tower.size()) - 1;
  if (height > SecurePrefs::GetInt(reachedKey)) SecurePrefs::SetInt(reachedKey, height);

  // A record whose sending failed goes out after the next game, however low that is.
  const int reached = SecurePrefs::GetInt(reachedKey);
  const Saves::OnlineSaveData* save = CurrentSave();
  if (save == nullptr || reached <= SecurePrefs::GetInt(sentKey)) return;
  SendTowerBestResult(reached, city, save->PlayerDisplayName, save->SelectedAvatar).Then([sentKey, reached] {
    SecurePrefs::SetInt(sentKey, reached);
  });
}

void CloudService::FollowAccount() {
  const Protocol::User* self = NakamaClient::Self();
  if (self == nullptr || self->Id == boardsAccount_ || bots_.IsRunning() || !NakamaClient::Connected()) return;
  boardsAccount_ = self->Id;
  const std::string previous = SecurePrefs::GetString(PrefNames::LeaderboardsAccount);
  if (previous == self->Id) return;
  SecurePrefs::SetString(PrefNames::LeaderboardsAccount, self->Id);
  if (previous.empty()) return;

  // What was sent went to the account before, and this one would keep its old records until the crowns moved.
  SecurePrefs::SetDouble(PrefNames::LastPrestigeSended, 0);
  UpdateLeaderboardsMetadata();
}

bool CloudService::BoardsHeld() const {
  const Ref<Saves::SaveSystem> saves = Saves::SaveSystem::Existing();
  return movingToLinkedAccount_ || offeringSave_ || (saves && saves->KeepsNewerSave());
}

void CloudService::ReleaseBoards(bool CloudService::*reason) {
  if (std::exchange(this->*reason, false) && !BoardsHeld()) UpdateLeaderboardsMetadata();
}

void CloudService::UpdateLeaderboardsMetadata() {
  const Saves::OnlineSaveData* save = CurrentSave();
  if (save == nullptr || BoardsHeld()) return;
  const auto refreshTowers = [name = save->PlayerDisplayName, avatar = save->SelectedAvatar] {
    for (const Locations::LocationInfo* city : Locations::LocationsList::Shipped().GetUnlockedLocations()) {
      const int sent = SecurePrefs::GetInt(PrefNames::MaxSendedTowerTop(city->Name, Time::UtcNow()));
      if (sent > 0) SendTowerBestResult(sent, city->Name, name, avatar);
    }
  };
  SendTopPrestige(Utils::ScoreSystem::Instance()->AllCrowns(), save->PlayerDisplayName, save->SelectedAvatar)
      .While(this)
      .Then(refreshTowers);
}

}  // namespace Crownspire::Cloud
