#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/promise.h"
#include "engine/core/countdown_clock.h"
#include "game/foundation/enums.h"
#include "game/foundation/persistent_singleton.h"
#include "game/online/client/records.h"
#include "game/online/client/timeout_clocks.h"
#include "game/online/saves/cloud_save_record.h"
#include "protocol/board_ids.h"
#include "protocol/storage.h"

namespace Crownspire::Events {
struct DisplayNameChanged;
struct GameOverEvent;
struct GemsCheatedEvent;
}  // namespace Crownspire::Events
namespace Crownspire::Protocol {
struct Notification;
}

namespace Crownspire::Cloud {

struct BotRoster;

/// The game's online life above `NakamaClient`: it logs in and stays logged in, and keeps the leaderboards, the cloud
/// save and the social account. Each of those three has its part of this class in its own folder.
class CloudService final : public Utils::PersistentSingleton<CloudService> {
 public:
  using Rows = std::vector<LeaderboardData>;

  static constexpr float PrestigeSendingSec = 60;
  static constexpr int LeaderboardSize = 200;
  static constexpr std::string_view NakamaSaveCollection = Protocol::SavesCollection;
  static constexpr std::string_view NakamaSaveFbRecord = Protocol::LinkedSaveKey;
  static constexpr std::string_view NakamaSaveWithoutFbRecord = Protocol::UnlinkedSaveKey;
  static constexpr std::string_view TopPrestigeLeaderboardId = Protocol::PrestigeBoardId;
  static constexpr std::string_view ClansLeaderboardId = Protocol::ClansBoardId;
  static constexpr char FbUserCancelled[] = "Cancelled";
  static constexpr char NeedFbLoginError[] = "NeedFbLogin";

  /// The server's clock, in UTC.
  Promise<DateTime> GetOnlineTime();
  /// Reports the player for cheating. True when the server has accepted the report.
  Promise<bool> BanMe(Enums::BanReason reason, const std::string& additionalInfo);

  // The social account.
  static bool IsFacebookLoggedIn();
  /// Empty while the player is logged out.
  static std::string FacebookId();
  /// Resolves with true when the player cancelled. Rejects with "NoInternet" while the server isn't connected.
  static Promise<bool> FacebookLogin();
  /// Settles as the device login that follows it.
  static Promise<> FacebookLogout();
  /// Starts a login instead while the player is logged out.
  void InviteFriends();
  /// The 20 friends with the most crowns, best first, each with a picture.
  static Promise<std::vector<FbUser>> LoadFriendsLeaderboard();

  // Leaderboards. The tower's reject for a city that has none.
  static Promise<Rows> LoadPrestigeLeaderboard();
  static Promise<std::optional<LeaderboardData>> LoadMeInPrestigeLeaderboard();
  static Promise<Rows> LoadTowerLeaderboard(std::string_view city);
  static Promise<std::optional<LeaderboardData>> LoadMeInTowerLeaderboard(std::string_view city);
  /// Each row's `UserId` is a clan's id.
  static Promise<Rows> LoadClansLeaderboard();
  static Promise<> SendTopPrestige(double crowns, const std::string& displayName, const std::string& avatar);
  static Promise<> SendTowerBestResult(std::int64_t height, std::string_view city, const std::string& displayName,
                                       const std::string& avatar);
  /// Sends the crowns when they have changed. Settles as that write does, and at once when there is none.
  Promise<> CheckPrestigeSending();

  // The cloud save.
  /// Compresses the snapshot off the main thread and writes it after all earlier ones. Failures are logged.
  /// The account's copy is looked at first: one from a newer version of the game is never replaced, and one from
  /// another device only when `replaceOtherDevice` says the player agreed, or once the player has answered its offer.
  Promise<> SendSaveToCloud(Saves::OnlineSaveData save, std::string_view key, bool replaceOtherDevice = false);
  /// Rejects without a social login, and when the copy is damaged.
  static Promise<OnlineSave> LoadOnlineSave();

  /// For developers: gives each bot a random score on the prestige board. Resolves with how many got one.
  /// The player is logged out meanwhile, and only one run may be under way.
  Promise<int> GenerateBots(const BotRoster& roster);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void OnPrestigeClockExpired();
  void OnAvatarSelected();
  void OnDisplayNameChanged(const Events::DisplayNameChanged& event);
  void OnGemsCheated(const Events::GemsCheatedEvent& event);
  static void OnNotificationReceived(const Protocol::Notification& notification);

  static Promise<> InitFacebook();
  static Promise<> FbLogin();
  static Promise<std::string> GetFbMe();
  /// The token proves the sign-in being linked.
  static Promise<> NakamaFacebookLink(const std::string& facebookId, const std::string& token);
  Promise<Sprite> LoadFbAvatar(const std::string& facebookId);

  void OnGameOver(const Events::GameOverEvent& event);
  /// Sends each of this month's tower records that was reached but never stored, as after a game whose send failed.
  void SendUnsentTowerRecords();
  void UpdateLeaderboardsMetadata();
  /// Brings the records of an account that the player has just changed to in line with the game.
  void FollowAccount();
  /// Moves to the account that another device has linked the identity to. Its records stay as they are until the
  /// player has decided about its save.
  static Promise<> MoveToLinkedAccount(const std::exception& linkError, const std::string& token);
  /// Nothing is written to the boards while they show a save that the player may load instead of this game, nor while
  /// this device keeps a newer version's save, whose records they show and which this game doesn't play.
  bool BoardsHeld() const;
  /// Ends that reason to hold the boards. With none left, they are brought in line with this game.
  void ReleaseBoards(bool CloudService::*reason);

  /// Offers a copy that another device has made, until the player has answered.
  static Promise<> CheckOnlineSaves();
  Routine UploadSave(Saves::OnlineSaveData save, std::string key, bool replaceOtherDevice, Promise<> earlier,
                     Promise<> written);

  bool started_ = false;
  CountdownClock prestigeSendingTimer_;
  TimeoutClocks timers_;
  Promise<> lastUpload_ = Promise<>::Resolved();
  RoutineHandle bots_;
  /// The account that `FollowAccount` has seen last.
  std::string boardsAccount_;
  /// From the move to a linked account until its save has been looked at.
  bool movingToLinkedAccount_ = false;
  /// While another device's save is offered, until the player declines it. Loading it restarts the game.
  bool offeringSave_ = false;
  /// The offer waits in the popup queue.
  bool offerQueued_ = false;
  /// The player has been told this run that the cloud holds a newer version's save.
  bool toldOfNewerCopy_ = false;
};

}  // namespace Crownspire::Cloud
