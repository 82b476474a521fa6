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

/// Sends this month's record in the city, the best height reached or stored, when it has not been stored yet, or, with
/// `refresh`, also when it has, for the name and avatar that go with it. Once stored, it counts as sent. The keys are
/// this month's, so a record of a month that has ended never goes into the next month's board.
void SendMonthRecord(std::string_view city, const Saves::OnlineSaveData& save, bool refresh) {
  const DateTime now = Time::UtcNow();
  std::string sentKey = PrefNames::MaxSendedTowerTop(city, now);
  const int sent = SecurePrefs::GetInt(sentKey);
  const int best = std::max(sent, SecurePrefs::GetInt(PrefNames::MaxReachedTowerTop(city, now)));
  if (best <= 0 || (best == sent && !refresh)) return;
  CloudService::SendTowerBestResult(best, city, save.PlayerDisplayName, save.SelectedAvatar)
      .Then([sentKey = std::move(sentKey), best] {
        if (best > SecurePrefs::GetInt(sentKey)) SecurePrefs::SetInt(sentKey, best);
      });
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
  const std::string reachedKey = PrefNames::MaxReachedTowerTop(city, Time::UtcNow());
  const int height = static_cast<int>(event.Tower.size()) - 1;
  if (height > SecurePrefs::GetInt(reachedKey)) SecurePrefs::SetInt(reachedKey, height);
  if (const Saves::OnlineSaveData* save = CurrentSave()) SendMonthRecord(city, *save, false);
}

void CloudService::SendUnsentTowerRecords() {
  const Saves::OnlineSaveData* save = CurrentSave();
  if (save == nullptr || BoardsHeld()) return;
  // Every board, as a challenge may have been played in a city that is still locked.
  for (const Protocol::TowerBoard& board : Protocol::TowerBoards) SendMonthRecord(board.City, *save, false);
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
  // A record reached but never stored goes out too, rather than the one stored before it.
  const auto refreshTowers = [save = *save] {
    for (const Locations::LocationInfo* city : Locations::LocationsList::Shipped().GetUnlockedLocations()) {
      SendMonthRecord(city->Name, save, true);
    }
  };
  SendTopPrestige(Utils::ScoreSystem::Instance()->AllCrowns(), save->PlayerDisplayName, save->SelectedAvatar)
      .While(this)
      .Then(refreshTowers);
}

}  // namespace Crownspire::Cloud
