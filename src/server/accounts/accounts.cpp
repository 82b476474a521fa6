#include "server/accounts/accounts.h"

#include "base/unseen_text.h"
#include "protocol/accounts.h"
#include "protocol/limits.h"
#include "server/accounts/sessions.h"
#include "server/core/unicode_text.h"
#include "server/core/validation.h"

namespace Crownspire::Server {
namespace {

// From "by an administrator" to "time cheating".
constexpr int FirstBanReason = 1;
constexpr int LastBanReason = 3;
/// Enough for an operator to see what a player's game found, and how often.
constexpr std::int64_t CheatReportsKept = 20;

/// The metadata describes the player's device, so only the player sees it.
std::optional<Protocol::User> FindUser(Call& call, const std::string& id) {
  const auto row = call.Db.QueryOne(
      "SELECT username, display_name, avatar, location, identity_id, metadata"
      " FROM users LEFT JOIN social_links ON user_id = id WHERE id = $1",
      {id});
  if (!row) return std::nullopt;
  return Protocol::User{.Id = id,
                        .Username = row->Text(0),
                        .DisplayName = row->Text(1),
                        .AvatarUrl = row->Text(2),
                        .Location = row->Text(3),
                        .SocialId = row->Text(4),
                        .Metadata = id == call.UserId ? row->Text(5) : ""};
}

Protocol::User GetAccount(Call& call, const Protocol::GetAccount&) {
  auto user = FindUser(call, call.UserId);
  // Happens after the data has been restored from an older backup.
  Require(user.has_value(), ErrorCode::Unauthenticated, "The account no longer exists");
  return *user;
}

void UpdateAccount(Call& call, const Protocol::UpdateAccount& request) {
  const std::string displayName = TidyName(request.DisplayName);
  // An empty name keeps the one there is.
  if (!request.DisplayName.empty()) CheckShowsSomething("The name", displayName);
  CheckPlayerCard(displayName, request.AvatarUrl, request.Location);
  call.Db.Execute(
      "UPDATE users SET display_name = COALESCE(NULLIF($2, ''), display_name),"
      " avatar = COALESCE(NULLIF($3, ''), avatar), location = COALESCE(NULLIF($4, ''), location) WHERE id = $1",
      {call.UserId, displayName, request.AvatarUrl, request.Location});
}

void UpdateUserMetadata(Call& call, const Protocol::UserMetadata& metadata) {
  for (const std::string& text : {metadata.FacebookId, metadata.Version, metadata.OsName, metadata.DeviceModel}) {
    CheckText("Each value", text, 0, Protocol::MaxDescriptionLength);
  }
  call.Db.Execute("UPDATE users SET metadata = $2 WHERE id = $1", {call.UserId, Protocol::Encode(metadata)});
}

Protocol::UserList GetUsers(Call& call, const Protocol::GetUsers& request) {
  CheckRange("The number of ids", std::ssize(request.Ids), 0, Protocol::MaxPageSize);
  Protocol::UserList list;
  for (const std::string& id : request.Ids) {
    if (auto user = FindUser(call, id)) list.Users.push_back(std::move(*user));
  }
  return list;
}

/// Everyone who is linked to an identity is a friend of everyone else who is.
Protocol::FriendList ListFriends(Call& call, const Protocol::ListFriends&) {
  const auto rows = call.Db.Query(
      "SELECT user_id FROM social_links WHERE user_id <> $1 AND EXISTS (SELECT 1 FROM social_links WHERE user_id = $1)"
      " ORDER BY linked_at, user_id LIMIT $2",
      {call.UserId, Protocol::MaxFriends});
  Protocol::FriendList list;
  for (const Row& row : rows) list.Friends.push_back({.Account = FindUser(call, row.Text(0)).value()});
  return list;
}

void ReportCheat(Call& call, const Protocol::CheatReport& report) {
  CheckRange("The reason", report.Reason, FirstBanReason, LastBanReason);
  CheckText("The message", report.Message, 0, Protocol::MaxDescriptionLength);
  call.Db.Execute("INSERT INTO cheat_reports (user_id, reason, message, reported_at) VALUES ($1, $2, $3, $4)",
                  {call.UserId, report.Reason, report.Message, ToMilliseconds(call.Now)});
  // Only a player's newest reports are kept, so that a game that reports itself over and over can't fill the disk.
  call.Db.Execute(
      "DELETE FROM cheat_reports WHERE user_id = $1 AND reported_at < (SELECT reported_at FROM cheat_reports"
      " WHERE user_id = $1 ORDER BY reported_at DESC LIMIT 1 OFFSET $2)",
      {call.UserId, CheatReportsKept - 1});
  EndSessions(call, call.UserId, Protocol::Encode(report));
}

}  // namespace

void AddAccountRoutes(Routes& routes) {
  routes.Add(Lane::Read, GetAccount).SingleRead = true;
  routes.Add(Lane::Write, UpdateAccount);
  routes.Add(Lane::Write, UpdateUserMetadata);
  routes.Add(Lane::Read, GetUsers);
  routes.Add(Lane::Read, ListFriends);
  routes.Add(Lane::Write, ReportCheat);
}

std::string NameForOthers(Connection& db, const std::string& userId, std::string_view name) {
  std::string shown = TidyName(name);
  if (name.empty() || !Strings::ShowsNothing(shown)) return shown;
  // A name kept by the game from before blank signs were left out shows nothing; the account's own name stands in.
  const auto row = db.QueryOne("SELECT display_name FROM users WHERE id = $1", {userId});
  if (row) shown = TidyName(row->Text(0));
  CheckShowsSomething("The name", shown);
  return shown;
}

std::string UsernameOf(Connection& db, const std::string& userId) {
  return db.QueryOne("SELECT username FROM users WHERE id = $1", {userId}).value().Text(0);
}

}  // namespace Crownspire::Server
