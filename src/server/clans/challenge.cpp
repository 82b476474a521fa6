/*
 * Keeps a tower height per player and day, and turns a clan's heights for today into a higher
 * challenge level. RecordChallengeResult stores the caller's height under the clan's lock and then
 * has RaiseLevelWhenDue add up the members' heights, so the new result is already in the sum.
 * ListMembers supplies both that sum and the member list that goes out to players.
 */
#include "server/clans/challenge.h"

#include "protocol/board_ids.h"
#include "protocol/clans.h"
#include "server/clans/roster.h"

namespace Crownspire::Server {
namespace {

// Rounds a day number down to a multiple of 7, so 17 gives 14. The week's sum and the clearing of
// old results share this start.
std::int64_t MondayOf(std::int64_t day) {
  return day - day % 7;
}

std::vector<Protocol::ClanUser> ListMembers(Call& call, const std::string& clanId) {
  const std::int64_t today = DayNumber(call.Now);
  const auto rows = call.Db.Query(
      "SELECT id, display_name, avatar, location,"
      " (SELECT score FROM records WHERE board = $2 AND owner_id = id),"
      " (SELECT best FROM challenge_results WHERE user_id = id AND day_number = $3),"
      " (SELECT MAX(tried_at) FROM challenge_results WHERE user_id = id),"
      " (SELECT SUM(best) FROM challenge_results WHERE user_id = id AND day_number BETWEEN $4 AND $3)"
      " FROM clan_members JOIN users ON id = user_id WHERE clan_id = $1 ORDER BY joined_at, id",
      {clanId, Protocol::PrestigeBoardId, today, MondayOf(today)});
  std::vector<Protocol::ClanUser> members;
  for (const Row& row : rows) {
    members.push_back({.Id = row.Text(0),
                       .DisplayName = row.Text(1),
                       .Avatar = row.Text(2),
                       .Location = row.Text(3),
                       .Prestige = static_cast<double>(row.Int(4)) / ScorePerCrown,
                       .TowerValue = static_cast<int>(row.Int(5)),
                       .ChallengeTime = row.Int(6),
                       .TowerWeek = static_cast<int>(row.Int(7))});
  }
  return members;
}

std::vector<Protocol::ClanUser> GetClanUsers(Call& call, const Protocol::GetClanUsers& request) {
  return ListMembers(call, LoadClan(call.Db, request.GroupId).Id);
}

// The day number modulo the number of boards picks the city, so every clan gets the same one, and
// the list starts over after its last board.
std::string GetChallengeCity(Call& call, const Protocol::GetTowerForChallenge&) {
  return std::string(Protocol::TowerBoards[DayNumber(call.Now) % Protocol::TowerBoards.size()].City);
}

void RaiseLevelWhenDue(Call& call, const std::string& clanId) {
  const Clan clan = LoadClan(call.Db, clanId);
  // One raise a day at most: a raise at 10:00 today is past today's midnight and ends the check
  // here.
  if (FromMilliseconds(clan.ChallengeRaisedAt) >= call.Now.Date()) return;

  // The same sum that the members see on their screens.
  std::int64_t total = 0;
  for (const Protocol::ClanUser& member : ListMembers(call, clanId)) total += member.TowerValue;
  if (total < call.Env.Clans.TargetTowerHeight.GetIntValue(clan.ChallengeLevel)) return;
  call.Db.Execute("UPDATE clans SET challenge_level = challenge_level + 1, challenge_raised_at = $2 WHERE id = $1",
                  {clanId, ToMilliseconds(call.Now)});
}

}  // namespace

void AddChallengeRoutes(Routes& routes) {
  routes.Add(Lane::Read, GetClanUsers);
  routes.Add(Lane::Read, GetChallengeCity);
}

void RecordChallengeResult(Call& call, const std::string& clanId, std::int64_t height) {
  // Without the lock, two members who finish together could each miss the other's height, or both
  // raise the level.
  LockClan(call, clanId);
  RequireMembership(call, clanId);
  const std::int64_t today = DayNumber(call.Now);
  call.Db.Execute("DELETE FROM challenge_results WHERE user_id = $1 AND day_number < $2",
                  {call.UserId, MondayOf(today)});
  // A weaker retry can't lower the day's result: 30 after 40 leaves best at 40, while tried_at
  // still moves on.
  call.Db.Execute(
      "INSERT INTO challenge_results (user_id, day_number, best, tried_at) VALUES ($1, $2, $3, $4)"
      " ON CONFLICT (user_id, day_number) DO UPDATE SET tried_at = $4,"
      " best = CASE WHEN challenge_results.best > $3 THEN challenge_results.best ELSE $3 END",
      {call.UserId, today, height, ToMilliseconds(call.Now)});
  RaiseLevelWhenDue(call, clanId);
}

}  // namespace Crownspire::Server
