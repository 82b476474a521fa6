/*
 * Moves players in and out of clans and changes their roles. The writes share one pattern: lock
 * the clan, check the caller's role and then the other member's, and change the rows. Most then
 * post a system message. The lock comes first because the checks, such as the member count in
 * Join, must still hold when the change is written. A clan keeps one owner throughout: the owner
 * can't leave, be kicked or be demoted, but can hand the clan over or delete it.
 */
#include "server/clans/membership.h"

#include "protocol/board_ids.h"
#include "protocol/clans.h"
#include "protocol/groups.h"
#include "server/clans/chat.h"
#include "server/clans/roster.h"
#include "server/leaderboards/ranking.h"

namespace Crownspire::Server {
namespace {

using Protocol::MessageCode;

// For the member acted upon, who is reported as not found when in another clan or none;
// RequireMembership does the same for the caller with Forbidden.
Role RoleOf(Call& call, const std::string& clanId, const std::string& userId) {
  const auto member = FindMember(call.Db, userId);
  Require(member && member->ClanId == clanId, ErrorCode::NotFound, "That player is not in the clan");
  return member->Rights;
}

// Matches by player alone, which is enough because a player is in one clan at most. Callers check
// first that it is this clan.
void SetRole(Call& call, const std::string& userId, Role role) {
  call.Db.Execute("UPDATE clan_members SET member_role = $2 WHERE user_id = $1", {userId, static_cast<int>(role)});
}

/// The member's challenge results go too, and the message no longer reaches the member.
void RemoveMember(Call& call, const std::string& clanId, const std::string& userId, MessageCode why) {
  // The row goes first, so that both the prestige sum and the list of hearers are worked out
  // without the member.
  call.Db.Execute("DELETE FROM clan_members WHERE user_id = $1", {userId});
  RefreshClanPrestige(call, clanId);
  PostSystemMessage(call, clanId, why, userId);
}

Protocol::GroupList ListMine(Call& call, const Protocol::ListMyGroups&) {
  const auto member = FindMember(call.Db, call.UserId);
  if (!member) return {};
  return {.Groups = {{member->ClanId, LoadClan(call.Db, member->ClanId).Name}}};
}

void Join(Call& call, const Protocol::JoinGroup& request) {
  LockClan(call, request.GroupId);
  const Clan clan = LoadClan(call.Db, request.GroupId);
  // A player whose first attempt timed out may well try again.
  if (const auto member = FindMember(call.Db, call.UserId); member && member->ClanId == clan.Id) return;

  Require(clan.DisabledAt == 0, ErrorCode::Forbidden, "This clan is closed");
  Require(std::ssize(MembersOf(call.Db, clan.Id)) < call.Env.Clans.MaxUsersInClan, ErrorCode::Conflict,
          "This clan is full");
  const auto prestige = Ranking(call.Db, Protocol::PrestigeBoardId).Find(call.UserId);
  // The minimum is in crowns and the score in hundredths: a minimum of 50 needs a score of 5000,
  // and 4999 is refused. A player without a record counts as 0.
  Require((prestige ? prestige->Score : 0) >= clan.MinPrestige * ScorePerCrown, ErrorCode::Forbidden,
          "You need more crowns to join this clan");
  // Enrolled before the message is posted, so the newcomer hears it too.
  Enrol(call, clan.Id, Role::Member);
  PostSystemMessage(call, clan.Id, MessageCode::Joined, call.UserId);
}

void Leave(Call& call, const Protocol::LeaveGroup& request) {
  LockClan(call, request.GroupId);
  Require(RequireMembership(call, request.GroupId) != Role::Admin, ErrorCode::Forbidden,
          "Hand the clan over before you leave");
  RemoveMember(call, request.GroupId, call.UserId, MessageCode::Left);
}

void Kick(Call& call, const Protocol::KickGroupUser& request) {
  LockClan(call, request.GroupId);
  const Role mine = RequireMembership(call, request.GroupId);
  const Role theirs = RoleOf(call, request.GroupId, request.UserId);
  // The owner can remove anyone else, deputies only plain members. Nobody can remove themselves
  // this way; that is what Leave is for.
  const bool allowed =
      (mine == Role::Admin && theirs != Role::Admin) || (mine == Role::SubAdmin && theirs == Role::Member);
  Require(allowed, ErrorCode::Forbidden, "You can't remove that member");
  RemoveMember(call, request.GroupId, request.UserId, MessageCode::Kicked);
}

void Promote(Call& call, const Protocol::PromoteGroupUser& request) {
  LockClan(call, request.GroupId);
  RequireOwnership(call, request.GroupId);
  Require(RoleOf(call, request.GroupId, request.UserId) == Role::Member, ErrorCode::Conflict,
          "That member can't be promoted");
  SetRole(call, request.UserId, Role::SubAdmin);
  PostSystemMessage(call, request.GroupId, MessageCode::Promoted, request.UserId);
}

// Unlike a promotion, this posts no message to the clan.
void Demote(Call& call, const Protocol::DemoteClanUser& request) {
  LockClan(call, request.GroupId);
  RequireOwnership(call, request.GroupId);
  Require(RoleOf(call, request.GroupId, request.UserId) == Role::SubAdmin, ErrorCode::Conflict,
          "That member can't be demoted");
  SetRole(call, request.UserId, Role::Member);
}

void ChangeOwner(Call& call, const Protocol::ChangeClanOwner& request) {
  LockClan(call, request.GroupId);
  RequireOwnership(call, request.GroupId);
  Require(RoleOf(call, request.GroupId, request.NewAdminId) != Role::Admin, ErrorCode::Conflict,
          "You own the clan already");
  // The former owner becomes a plain member, not a deputy, and so may leave afterwards.
  SetRole(call, call.UserId, Role::Member);
  SetRole(call, request.NewAdminId, Role::Admin);
  PostSystemMessage(call, request.GroupId, MessageCode::Promoted, request.NewAdminId);
}

void Delete(Call& call, const Protocol::DeleteGroup& request) {
  LockClan(call, request.GroupId);
  RequireOwnership(call, request.GroupId);
  // The caller is the owner and therefore a member, so a count of one means that nobody else is
  // left.
  Require(MembersOf(call.Db, request.GroupId).size() == 1, ErrorCode::Conflict, "The clan still has other members");
  call.Db.Execute("DELETE FROM clans WHERE id = $1", {request.GroupId});
  // The board's record is kept apart from the clan's row and has to be removed as well.
  Ranking(call.Db, Protocol::ClansBoardId).Remove(request.GroupId);
}

}  // namespace

void AddMembershipRoutes(Routes& routes) {
  routes.Add(Lane::Read, ListMine);
  routes.Add(Lane::Write, Join);
  routes.Add(Lane::Write, Leave);
  routes.Add(Lane::Write, Kick);
  routes.Add(Lane::Write, Promote);
  routes.Add(Lane::Write, Demote);
  routes.Add(Lane::Write, ChangeOwner);
  routes.Add(Lane::Write, Delete);
}

}  // namespace Crownspire::Server
