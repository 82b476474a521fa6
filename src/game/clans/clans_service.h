#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/promise.h"
#include "game/clans/clan_records.h"
#include "game/clans/clan_settings.h"
#include "game/foundation/persistent_singleton.h"
#include "protocol/chat.h"

namespace Crownspire::Locations {
class CustomModifier;
}

namespace Crownspire::Clans {

/// The game's gateway to the clans on the server, and the keeper of the clan's coin bonus. A failed request rejects its
/// promise; nothing is tried again here.
class ClansService final : public Utils::PersistentSingleton<ClansService> {
 public:
  /// How long the player's clan and its members may be answered without a request.
  static constexpr int ClanCacheSeconds = 5;

  /// Whether the player has the crowns for clans.
  static bool CanUseGroups();

  // The player's clan.
  /// None when the player is in no clan. Also brings the coin bonus up to date.
  Promise<std::optional<ClanInfo>> GetMyClan(bool takeCached);
  /// Like `GetMyClan`, but being in no clan is a failure.
  Promise<ClanInfo> RequireMyClan(bool takeCached);
  /// Also stores each member's card for the chat.
  Promise<ClanUsers> GetClanUsers(const std::string& clanId, bool takeCached);
  Promise<bool> IsChallengeReady();
  /// Joins the clan's chat and gives its last messages, newest first.
  static Promise<std::vector<Protocol::ChannelMessage>> GetLatestMessages(const std::string& clanId);
  Promise<int> GetUnreadMessagesCount();

  // Any clan.
  static Promise<ClanInfo> GetClanById(const std::string& clanId);
  static Promise<ClanUsers> GetUsersByClanId(const std::string& clanId);
  /// Clans that the player has the crowns for.
  static Promise<std::vector<ClanSearchResult>> GetRandomClans();
  /// Its id is empty when no clan has that code.
  static Promise<ClanSearchResult> GetClanByCode(const std::string& code);

  // Changes. Those that give a flag tell whether the server reported success.
  static Promise<ClanInfo> CreateClan(const std::string& name, const std::string& motto);
  /// Sends the player's crowns first, as the server checks them against the clan's minimum.
  static Promise<> JoinToClan(const std::string& clanId);
  Promise<> LeaveClan(const std::string& clanId);
  Promise<bool> UpdateMotto(const std::string& clanId, const std::string& motto);
  Promise<bool> UpdateMinPrestige(const std::string& clanId, int minPrestige);
  static Promise<bool> DemoteUser(const std::string& clanId, const std::string& userId);
  static Promise<bool> ChangeClanOwner(const std::string& clanId, const std::string& newAdminId);

  // The tower challenge.
  /// The name of the city whose tower is played today.
  static Promise<std::string> GetTowerForChallenge();
  static Promise<> SendChallengeResult(const std::string& clanId, int score);

 private:
  void OnEnable() override;
  void OnSceneLoaded(const std::string& scene);
  void RememberMyClan(const std::optional<ClanInfo>& clan);
  void ForgetMyClan() { lastClanUpdateTime_.reset(); }
  void UpdateModifier(int challengeIndex);

  std::optional<ClanInfo> myClan_;
  /// Signing in or out can change the account.
  std::string myClanUserId_;
  std::optional<DateTime> lastClanUpdateTime_;
  ClanUsers clanUsers_;
  std::string clanUsersClanId_;
  std::optional<DateTime> lastUsersUpdateTime_;
  Ref<Locations::CustomModifier> clanModifier_;
};

}  // namespace Crownspire::Clans
