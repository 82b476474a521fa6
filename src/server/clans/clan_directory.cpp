/*
 * Creates clans, looks them up and changes their motto and entry requirement. Describe builds the
 * full card and Summarise the short one, both from the clan's row, its members and its record on
 * the clans board. That record must exist before either runs, which Create ensures by enrolling
 * the founder first. The edits take the clan's lock before they check the caller's role, so the
 * role can't change between the check and the write.
 */
#include "server/clans/clan_directory.h"

#include <limits>

#include "base/text.h"
#include "protocol/board_ids.h"
#include "protocol/clans.h"
#include "protocol/limits.h"
#include "server/clans/roster.h"
#include "server/core/random_ids.h"
#include "server/core/unicode_text.h"
#include "server/core/validation.h"
#include "server/leaderboards/ranking.h"

namespace Crownspire::Server {
namespace {

constexpr int CodeLength = 5;
// Sorts after every id.
constexpr std::string_view EndOfIds = "z";

// Scores are in hundredths of a crown, so 12345 becomes 123.45.
double CrownsOf(const RankedRecord& record) {
  return static_cast<double>(record.Score) / ScorePerCrown;
}

Protocol::ClanInfo Describe(Connection& db, const std::string& clanId) {
  const Clan clan = LoadClan(db, clanId);
  const Ranking board(db, Protocol::ClansBoardId);
  // A clan without a record on the board makes value() throw. Enrolling the founder writes that
  // record, and deleting the clan removes it.
  const PlacedRecord placed = board.FindPlaced(clanId).value();
  const std::vector<Member> members = MembersOf(db, clanId);
  Protocol::ClanInfo info{.Id = clan.Id,
                          .Code = clan.Code,
                          .Name = clan.Name,
                          .Location = clan.Location,
                          .UsersCount = std::ssize(members),
                          .Prestige = CrownsOf(placed.Record),
                          .PrestigeToJoin = static_cast<double>(clan.MinPrestige),
                          .Rank = static_cast<int>(placed.Rank) + 1,
                          .DisableTime = clan.DisabledAt};
  Protocol::ClanInfoMetadata metadata{clan.Motto, clan.ChallengeLevel, static_cast<double>(clan.ChallengeRaisedAt)};
  for (const Member& member : members) {
    if (member.Rights == Role::Admin) info.AdminId = member.UserId;
    if (member.Rights == Role::SubAdmin) metadata.SubAdminIds.push_back(member.UserId);
  }
  // The metadata travels as encoded text inside the card, so it is encoded after the loop has
  // gathered the deputies.
  info.Metadata = Protocol::Encode(metadata);
  return info;
}

Protocol::ClanSearchResult Summarise(Connection& db, const std::string& clanId) {
  const Clan clan = LoadClan(db, clanId);
  return {.Id = clan.Id,
          .Name = clan.Name,
          .Location = clan.Location,
          .UsersCount = static_cast<int>(MembersOf(db, clanId).size()),
          .Prestige = CrownsOf(Ranking(db, Protocol::ClansBoardId).Find(clanId).value()),
          .PrestigeToJoin = clan.MinPrestige,
          .DisableTime = clan.DisabledAt};
}

std::optional<Row> FindIdByCode(Connection& db, const std::string& code) {
  return db.QueryOne("SELECT id FROM clans WHERE code = $1", {code});
}

std::string CheckedMotto(const Call& call, const std::string& text) {
  std::string motto = Strings::Trim(Tidy(text));
  CheckText("The motto", motto, call.Env.Clans.MottoMinLength, call.Env.Clans.MottoMaxLength);
  return motto;
}

Protocol::ClanInfo Fetch(Call& call, const Protocol::FetchGroupInfo& request) {
  return Describe(call.Db, request.GroupId);
}

/// Ids are random, so the clans that follow a random id, round the end, are a sample that needs no full scan.
std::vector<Protocol::ClanSearchResult> FindRandom(Call& call, const Protocol::FindRandomGroups& request) {
  // The request's MinPrestige is what the player can offer: clans that ask for more are left out,
  // as are closed and full ones.
  CheckRange("The count", request.Count, 1, Protocol::MaxPageSize);
  std::vector<Protocol::ClanSearchResult> found;
  // The limit is what is still lacking: if 3 of 10 turn up after the start, the second search asks
  // for 7. The two ranges meet at the start without overlapping, so no clan is found twice.
  const auto searchBetween = [&](std::string_view first, std::string_view end) {
    const auto rows = call.Db.Query(
        "SELECT id FROM clans WHERE id >= $1 AND id < $2 AND min_prestige <= $3 AND disabled_at = 0"
        " AND (SELECT COUNT(*) FROM clan_members WHERE clan_id = id) < $4 ORDER BY id LIMIT $5",
        {first, end, request.MinPrestige, call.Env.Clans.MaxUsersInClan, request.Count - std::ssize(found)});
    for (const Row& row : rows) found.push_back(Summarise(call.Db, row.Text(0)));
  };
  const std::string start = RandomId();
  searchBetween(start, EndOfIds);
  searchBetween("", start);
  return found;
}

// Codes are looked up in upper case, so players may type them either way. An unknown code gives an
// empty result, not an error.
Protocol::ClanSearchResult FindByCode(Call& call, const Protocol::FindGroupByCode& request) {
  const auto row = FindIdByCode(call.Db, Strings::ToUpper(request.Code));
  return row ? Summarise(call.Db, row->Text(0)) : Protocol::ClanSearchResult{};
}

Protocol::ClanInfo Create(Call& call, const Protocol::CreateGroup& request) {
  const std::string name = Strings::Trim(TidyName(request.Name));
  CheckText("The name", name, call.Env.Clans.NameMinLength, call.Env.Clans.NameMaxLength);
  CheckShowsSomething("The name", name);
  const std::string motto = CheckedMotto(call, request.Motto);
  // Codes are drawn at random and drawn again while another clan has the same one.
  std::string code = RandomCode(CodeLength);
  while (FindIdByCode(call.Db, code)) code = RandomCode(CodeLength);

  // The clan flies its founder's flag.
  const std::string id = RandomId();
  // A founder whose location is empty or NULL gives the clan 'INT' instead.
  call.Db.Execute(
      "INSERT INTO clans (id, code, name, motto, location)"
      " SELECT $1, $2, $3, $4, COALESCE(NULLIF(location, ''), 'INT') FROM users WHERE id = $5",
      {id, code, name, motto, call.UserId});
  // Enrolling refuses a founder who is already in a clan, and writes the board record that
  // Describe needs.
  Enrol(call, id, Role::Admin);
  return Describe(call.Db, id);
}

void UpdateMotto(Call& call, const Protocol::UpdateMotto& request) {
  LockClan(call, request.GroupId);
  RequireOwnership(call, request.GroupId);
  call.Db.Execute("UPDATE clans SET motto = $2 WHERE id = $1", {request.GroupId, CheckedMotto(call, request.Motto)});
}

// Deputies may change this, while the motto is the owner's alone. The number is in whole crowns
// and is checked when someone joins, so members who fall below a new minimum stay.
void UpdateMinPrestige(Call& call, const Protocol::UpdateGroupMinPrestige& request) {
  LockClan(call, request.GroupId);
  Require(RequireMembership(call, request.GroupId) != Role::Member, ErrorCode::Forbidden,
          "Only the clan's owner and deputies can do that");
  CheckRange("The minimum prestige", request.MinPrestige, 0, std::numeric_limits<int>::max());
  call.Db.Execute("UPDATE clans SET min_prestige = $2 WHERE id = $1", {request.GroupId, request.MinPrestige});
}

}  // namespace

void AddClanDirectoryRoutes(Routes& routes) {
  routes.Add(Lane::Read, Fetch);
  routes.Add(Lane::Read, FindRandom);
  routes.Add(Lane::Read, FindByCode);
  routes.Add(Lane::Write, Create);
  routes.Add(Lane::Write, UpdateMotto);
  routes.Add(Lane::Write, UpdateMinPrestige);
}

}  // namespace Crownspire::Server
