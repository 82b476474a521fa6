#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/promise.h"
#include "base/signal.h"
#include "game/online/client/nakama_exception.h"
#include "game/online/client/records.h"
#include "protocol/chat.h"
#include "protocol/groups.h"
#include "protocol/socket.h"

namespace Crownspire::Services {
struct BackendOptions;
}

namespace Crownspire::Cloud {

/// The game's one gateway to its server. Main thread only.
///
/// An operation logs in first when it has to, and never throws. A failure is logged and rejects the promise with a
/// `NakamaException`; five seconds of silence reject it with a `TimeoutException`. A reply that comes later still has
/// its effects on the session, the account and the cached channel.
class NakamaClient {
 public:
  static constexpr char NoInternetError[] = "NoInternet";
  /// The player signed out of the social account, or into another, before a step of its sign-in was taken.
  static constexpr char SignInEndedError[] = "SignInEnded";
  /// In milliseconds.
  static constexpr std::uint32_t Timeout = 5000;

  struct NakamaConnectionData {
    std::string ServerKey;
    std::string Host;
    int Port = 7350;
    /// "http" or "https".
    std::string Scheme = "http";
    /// A PEM file of the authorities to trust in place of the system's.
    std::string AuthoritiesFile;
    /// The game's own server, whose data lies on the player's disk.
    bool OnThisDevice = false;
    /// Real time, how long the network itself waits for a reply: longer than the game waits, because a late reply
    /// still has its effects.
    std::chrono::milliseconds NetworkTimeout{30'000};

    std::string Url() const;
    Services::BackendOptions ToOptions() const;
  };

  /// The test server and the live server. The program fills them in before the game starts.
  static NakamaConnectionData& BetaServerData();
  static NakamaConnectionData& ReleaseServerData();
  /// The first in the development build, otherwise the second.
  static NakamaConnectionData& ServerData();

  static void Init() { Init(ServerData()); }
  static void Init(const NakamaConnectionData& server);
  /// Delivers what has arrived, and advances the time-outs. Call it once a frame.
  static void ExecuteActions(float deltaTime);

  static bool Connected();
  /// The game's own server refused because the disk under it is full or fails, or its data folder is gone. The player
  /// has been told so, in words about the disk, and needs no word about a connection.
  static bool IsDiskFailure(const std::exception& error);
  /// The player's account as it was last fetched; none before the first login.
  static const Protocol::User* Self();
  /// Chat messages come as `ChatMessageReceivedEvent` instead.
  static Signal<const Protocol::Notification&>& OnNotificationReceived();

  // Logins. Each resolves at once while connected, and otherwise when the session has been set up.
  /// With the social account when the player is signed in to one, otherwise with the device.
  static Promise<> AutoLogin();
  static Promise<> DeviceLogin();
  static Promise<> FacebookLogin();
  static Promise<> CustomLogin(const std::string& id);
  /// The next operation logs in again.
  static void Disconnect();
  /// The server has ended the session. When a cheat report of the game's ended it, and no login is setting a session
  /// up, the game logs in again at once, once for each report; otherwise it only disconnects.
  static void SessionEnded();
  /// Keeps the next device login from resuming the present account.
  static void ForgetStoredSession();

  // The account. `Self` shows a change only after the next `FetchSelf`.
  static Promise<> FetchSelf();
  static Promise<> UpdateDisplayName(const std::string& displayName);
  static Promise<> UpdateAvatar(const std::string& avatar);
  static Promise<> UpdateLocation(const std::string& countryCode);
  static Promise<> UpdateMetadata(const std::string& json);
  /// Links the sign-in that the token proves, unless the player has left it since.
  static Promise<> LinkFacebook(const std::string& token);
  /// The server ends every session of the account, so this logs in again with the device.
  static Promise<> UnlinkFacebook();
  /// Ends every session of the account on the server, on every device; the caller's too.
  static Promise<> SignOut();
  static Promise<> LinkDevice(const std::string& deviceId);
  static Promise<std::vector<Protocol::User>> FetchUsersById(const std::vector<std::string>& ids);

  // Remote procedures. `T` is a record as in protocol/.
  static Promise<std::string> CallRpc(std::string_view id, const std::string& payload);
  /// A procedure after which the server ends every session of the account, such as a cheat report. The requests that
  /// the session still has under way are refused without an error in the log, and the game logs in again at once,
  /// once: as the reply comes, or as the login that it cut short fails.
  static Promise<std::string> CallRpcEndingSessions(std::string_view id, const std::string& payload);
  /// A reply that is no `T` is logged and gives none.
  template <class T>
  static Promise<std::optional<T>> CallRpc(std::string_view id, const std::string& payload);
  /// A reply that is no array rejects; a damaged array is logged and gives an empty one.
  template <class T>
  static Promise<std::vector<T>> CallRpcArray(std::string_view id, const std::string& payload);
  static std::string WrapToClass(std::string_view source, std::string_view topName);

  // Storage.
  /// Writes reach the server in the order in which they were sent.
  static Promise<> WriteBucketValue(std::string_view collection, std::string_view key, const std::string& value);
  /// Empty when it was never written.
  static Promise<std::string> ReadBucketValue(std::string_view collection, std::string_view key);

  // Leaderboards. With `isPrestige`, scores are read as hundredths.
  static Promise<> WriteLeaderboardValue(std::string_view boardId, std::int64_t score, const std::string& displayName,
                                         const std::string& avatar, const std::string& location);
  /// With the player's country as the location.
  static Promise<> WriteLeaderboardValue(std::string_view boardId, std::int64_t score, const std::string& displayName,
                                         const std::string& avatar);
  /// The top of the board, 200 rows at most; or, when owners are given, their records wherever they rank.
  static Promise<std::vector<LeaderboardData>> LoadLeaderboard(std::string_view boardId, int limit,
                                                               const std::vector<std::string>& ownerIds,
                                                               bool isPrestige);
  static Promise<std::optional<LeaderboardData>> LoadMeInLeaderboard(std::string_view boardId, bool isPrestige);
  static Promise<std::vector<FbUser>> LoadFriends();
  /// All friends, with the scores of those who have a record.
  static Promise<std::vector<FbUser>> LoadFriendsLeaderboard(std::string_view boardId, bool isPrestige);

  // Clans and their chat.
  static Promise<std::optional<Protocol::Group>> GetMyGroup();
  static Promise<> JoinToGroup(const std::string& groupId);
  static Promise<> LeaveFromGroup(const std::string& groupId);
  static Promise<> PromoteMember(const std::string& groupId, const std::string& userId);
  static Promise<> KickMember(const std::string& groupId, const std::string& userId);
  static Promise<> DeleteGroup(const std::string& groupId);
  /// Needs no request when that clan's channel has been joined already.
  static Promise<Protocol::Channel> JoinToGroupChat(const std::string& groupId);
  static Promise<> LeaveGroupChat();
  /// To the channel that was joined last.
  static Promise<> SendChatMessage(const std::string& content);
  /// 100 messages at most. Forward gives the oldest first, otherwise the newest come first.
  static Promise<std::vector<Protocol::ChannelMessage>> GetChatHistory(const std::string& channelId, int limit,
                                                                       bool forward);

 private:
  template <class T>
  struct RpcArrayResult {
    std::vector<T> Result;

    void Visit(Protocol::Fields& field) { field("Result", Result); }
  };
};

template <class T>
Promise<std::optional<T>> NakamaClient::CallRpc(std::string_view id, const std::string& payload) {
  return CallRpc(id, payload).Then([id = std::string(id), payload](const std::string& reply) -> std::optional<T> {
    try {
      return Protocol::Decode<T>(reply);
    } catch (const JsonError& error) {
      Log::Error("[RPC:{}] {}\n{}", id, payload, error.what());
      return std::nullopt;
    }
  });
}

template <class T>
Promise<std::vector<T>> NakamaClient::CallRpcArray(std::string_view id, const std::string& payload) {
  return CallRpc(id, payload).Then([id = std::string(id), payload](const std::string& reply) -> std::vector<T> {
    if (!reply.starts_with('[')) throw std::runtime_error("Rpc result is not array");
    try {
      return Protocol::Decode<RpcArrayResult<T>>(WrapToClass(reply, "Result")).Result;
    } catch (const JsonError& error) {
      Log::Error("[RPC:{}] {}\n{}\n{}", id, payload, reply, error.what());
      return {};
    }
  });
}

}  // namespace Crownspire::Cloud
