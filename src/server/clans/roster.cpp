/*
 * Reads clans and their members, checks the caller's role, and keeps the clans board in step with
 * the membership. Other clan code calls LockClan before its checks and RefreshClanPrestige after a
 * change of members. The lock is taken again inside RefreshClanPrestige, so a call such as Join
 * asks for it twice in one transaction.
 */
#include "server/clans/roster.h"

#include "protocol/board_ids.h"
#include "protocol/leaderboards.h"
#include "server/leaderboards/ranking.h"

namespace Crownspire::Server {
namespace {

// Expects user_id, clan_id and member_role in that order, as both member queries select them.
Member ToMember(const Row& row) {
  return {row.Text(0), row.Text(1), static_cast<Role>(row.Int(2))};
}

}  // namespace

Clan LoadClan(Connection& db, const std::string& clanId) {
  const auto row = db.QueryOne(
      "SELECT code, name, motto, location, min_prestige, challenge_level, challenge_raised_at, disabled_at"
      " FROM clans WHERE id = $1",
      {clanId});
  Require(row.has_value(), ErrorCode::NotFound, "There is no such clan");
  return {.Id = clanId,
          .Code = row->Text(0),
          .Name = row->Text(1),
          .Motto = row->Text(2),
          .Location = row->Text(3),
          .MinPrestige = static_cast<int>(row->Int(4)),
          .ChallengeLevel = static_cast<int>(row->Int(5)),
          .ChallengeRaisedAt = row->Int(6),
          .DisabledAt = row->Int(7)};
}

constexpr Sql MemberSql = "SELECT user_id, clan_id, member_role FROM clan_members WHERE user_id = $1";

std::optional<Member> FindMember(Connection& db, const std::string& userId) {
  const auto row = db.QueryOne(MemberSql, {userId});
  if (!row) return std::nullopt;
  return ToMember(*row);
}

// Returns before the answer is there, so the callback is moved into the query's own. Whatever it
// captures by reference must still exist when it runs.
void FindMemberThen(Connection& db, const std::string& userId, std::function<void(std::optional<Member>)> then) {
  db.QueryThen(MemberSql, {userId}, [then = std::move(then)](std::vector<Row> rows) {
    then(rows.empty() ? std::nullopt : std::optional(ToMember(rows.front())));
  });
}

std::vector<Member> MembersOf(Connection& db, const std::string& clanId) {
  // The user id breaks ties between members who joined in the same millisecond, which keeps the
  // order stable.
  const auto rows =
      db.Query("SELECT user_id, clan_id, member_role FROM clan_members WHERE clan_id = $1 ORDER BY joined_at, user_id",
               {clanId});
  std::vector<Member> members;
  for (const Row& row : rows) members.push_back(ToMember(row));
  return members;
}

void LockClan(Connection& db, const std::string& clanId) {
  db.Lock("clan:" + clanId);
}

void LockClan(Call& call, const std::string& clanId) {
  LockClan(call.Db, clanId);
}

// Being in another clan is refused just like being in none. The role is returned so that callers
// can check it without a second query.
Role RequireMembership(Call& call, const std::string& clanId) {
  const auto member = FindMember(call.Db, call.UserId);
  Require(member && member->ClanId == clanId, ErrorCode::Forbidden, "You are not in this clan");
  return member->Rights;
}

void RequireOwnership(Call& call, const std::string& clanId) {
  Require(RequireMembership(call, clanId) == Role::Admin, ErrorCode::Forbidden, "Only the clan's owner can do that");
}

void Enrol(Call& call, const std::string& clanId, Role role) {
  // This check keeps a player to one clan, which the lookups and updates by user id alone rely on.
  Require(!FindMember(call.Db, call.UserId), ErrorCode::Conflict, "You are already in a clan");
  call.Db.Execute("INSERT INTO clan_members (user_id, clan_id, member_role, joined_at) VALUES ($1, $2, $3, $4)",
                  {call.UserId, clanId, static_cast<int>(role), ToMilliseconds(call.Now)});
  // After the insert, so that the sum includes the new member.
  RefreshClanPrestige(call, clanId);
}

void RefreshClanPrestige(Connection& db, DateTime now, const std::string& clanId) {
  // The sum must see every member's latest score, including one that another server is writing.
  LockClan(db, clanId);
  // The clan's card and its sum in one round trip.
  const auto row = db.QueryOne(
      "SELECT name, location, (SELECT SUM((SELECT score FROM records WHERE board = $2 AND owner_id = user_id))"
      " FROM clan_members WHERE clan_id = $1) FROM clans WHERE id = $1",
      {clanId, Protocol::PrestigeBoardId});
  Require(row.has_value(), ErrorCode::NotFound, "There is no such clan");
  // The clan's name and location are copied into its record, so the board can show them without
  // loading the clan.
  const Protocol::RecordMetadata metadata{.DisplayName = row->Text(0), .Location = row->Text(1)};
  Ranking(db, Protocol::ClansBoardId).Set(clanId, row->Int(2), Protocol::Encode(metadata), now);
}

void RefreshClanPrestige(Call& call, const std::string& clanId) {
  RefreshClanPrestige(call.Db, call.Now, clanId);
}

}  // namespace Crownspire::Server
