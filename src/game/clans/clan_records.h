#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "game/foundation/enums.h"
#include "protocol/clans.h"

/// The server's clan records, with what the game derives from them.
namespace Crownspire::Clans {

using Enums::ClanMemberRole;
using Protocol::ClanInfoMetadata;
using Protocol::ClanSearchResult;

/// The id of the account that is logged in; empty before the first login.
std::string MyUserId();

struct ClanInfo : Protocol::ClanInfo {
  // These four come from `Metadata`. An unreadable one is logged and gives their defaults.
  const std::string& Motto() const { return ParseMetadata().Motto; }
  int ChallengeIndex() const { return ParseMetadata().ChallengeIndex; }
  /// When the challenge level was last raised.
  DateTime ChallengeUpdated() const;
  const std::vector<std::string>& SubAdminIds() const { return ParseMetadata().SubAdminIds; }

  bool IsBanned() const { return DisableTime > 0; }
  ClanMemberRole GetPlayerRole(const std::string& userId) const;
  ClanMemberRole MyRole() const { return GetPlayerRole(MyUserId()); }

 private:
  const ClanInfoMetadata& ParseMetadata() const;

  mutable std::optional<ClanInfoMetadata> metadata_;
};

struct ClanUser : Protocol::ClanUser {
  /// The place in a list, from 1. `RankUsers` fills in these two.
  int Number = 0;
  ClanMemberRole Role = ClanMemberRole::Member;

  bool IsMe() const { return Id == MyUserId(); }
  /// The member's last try at the challenge.
  DateTime TowerChallengeTime() const;
};

using ClanUsers = std::vector<ClanUser>;

enum class RankBy { Prestige, Tower };

/// Puts the best first, and gives each member a number and a role.
ClanUsers RankUsers(ClanUsers users, const ClanInfo& clan, RankBy measure);

/// A challenge result that could not be sent. It is kept, but never sent again.
struct ChallengeInfo {
  /// The blocks that were placed.
  int Value = 0;
  std::string GroupId{};

  void Visit(Protocol::Fields& field) {
    field("Value", Value);
    field("GroupId", GroupId);
  }
};

}  // namespace Crownspire::Clans
