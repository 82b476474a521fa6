#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "protocol/accounts.h"
#include "protocol/leaderboards.h"

/// What the online features pass between the server and the screens.
namespace Crownspire::Cloud {

/// What an account tells the server about the game and the device behind it.
struct CloudUserMetadata : Protocol::UserMetadata {
  CloudUserMetadata() = default;
  /// The rest describes this game and this device.
  explicit CloudUserMetadata(std::string facebookId);

  std::string ToJson() const;
  /// A text that is no such record gives empty fields.
  static CloudUserMetadata FromJson(std::string_view json);
};

/// What a leaderboard record tells about its owner.
struct CloudLeaderboardMetadata : Protocol::RecordMetadata {
  CloudLeaderboardMetadata() = default;
  CloudLeaderboardMetadata(std::string displayName, std::string avatar, std::string location);

  std::string ToJson() const;
  /// A text that is no such record gives empty fields.
  static CloudLeaderboardMetadata FromJson(std::string_view json);
};

/// One row of a leaderboard.
struct LeaderboardData {
  /// Crowns are kept on the server in hundredths.
  static constexpr int PrestigeScale = 100;

  /// On the clans' board, the clan's id.
  std::string UserId;
  /// From 1; -1 when it is unknown.
  std::int64_t Place = -1;
  std::string DisplayName;
  float Score = 0;
  std::string Country;
  std::string Avatar;
  /// The score is crowns.
  bool IsPrestige = false;

  /// Whatever is unreadable in the record is left at its default.
  static LeaderboardData FromRecord(const Protocol::LeaderboardRecord& record, bool isPrestige);
};

enum class FbUserFriendState { Friend = 0, UserBNotAcceptedYet = 1, UserANotAcceptedYet = 2, Banned = 3 };

/// A friend on the friends' board.
struct FbUser {
  /// The friend's account on the game server.
  std::string NakamaId;
  std::string FacebookId;
  std::string Name;
  Sprite Avatar;
  /// -1 without a record on the prestige board.
  float Prestige = -1;
};

}  // namespace Crownspire::Cloud
