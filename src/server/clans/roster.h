#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/call.h"

namespace Crownspire::Server {

/// The prestige boards hold crowns in hundredths.
constexpr std::int64_t ScorePerCrown = 100;

/// The numbers are stored.
enum class Role { Member = 0, Admin = 1, SubAdmin = 2 };

struct Clan {
  std::string Id;
  std::string Code;
  std::string Name;
  std::string Motto;
  std::string Location;
  int MinPrestige = 0;
  int ChallengeLevel = 0;
  std::int64_t ChallengeRaisedAt = 0;
  std::int64_t DisabledAt = 0;
};

struct Member {
  std::string UserId;
  std::string ClanId;
  Role Rights = Role::Member;
};

/// Throws a `Refusal` when there is no such clan.
Clan LoadClan(Connection& db, const std::string& clanId);

std::optional<Member> FindMember(Connection& db, const std::string& userId);
/// The same, asked without waiting: `then` hears the answer before the transaction commits, at the latest.
void FindMemberThen(Connection& db, const std::string& userId, std::function<void(std::optional<Member>)> then);
/// In the order in which they joined.
std::vector<Member> MembersOf(Connection& db, const std::string& clanId);

/// Holds other writes to the clan off until the transaction ends, so that what a write checks stays true.
void LockClan(Connection& db, const std::string& clanId);
void LockClan(Call& call, const std::string& clanId);

/// The caller's role. Throws a `Refusal` unless the caller is in this clan.
Role RequireMembership(Call& call, const std::string& clanId);
void RequireOwnership(Call& call, const std::string& clanId);

/// Puts the caller into the clan, unless the caller is in one already.
void Enrol(Call& call, const std::string& clanId, Role role);
/// Writes the sum of the members' prestige to the clans board.
void RefreshClanPrestige(Connection& db, DateTime now, const std::string& clanId);
void RefreshClanPrestige(Call& call, const std::string& clanId);

}  // namespace Crownspire::Server
