/*
 * Stores clan messages and queues them for the members' sockets. Messages from players and from
 * the system both go through Post, which gives them a time unique within the clan, and ToMessage
 * shapes a stored row the same way for the push and for the history. Joining and leaving a channel
 * store nothing, since the rows of clan_members decide who takes part. PruneChat runs apart from
 * the calls and relies on the unique times to find where the kept messages begin.
 */
#include "server/clans/chat.h"

#include <algorithm>

#include "base/text.h"
#include "protocol/limits.h"
#include "protocol/socket.h"
#include "server/accounts/accounts.h"
#include "server/clans/roster.h"
#include "server/core/random_ids.h"
#include "server/core/unicode_text.h"
#include "server/core/validation.h"

namespace Crownspire::Server {
namespace {

// ToMessage reads the columns by position, so both queries and the RETURNING list in Post must
// keep this order.
constexpr Sql OldestFirst =
    "SELECT clan_id, sent_at, id, code, sender_id, username, content FROM messages WHERE clan_id = $1"
    " ORDER BY sent_at LIMIT $2";
constexpr Sql NewestFirst =
    "SELECT clan_id, sent_at, id, code, sender_id, username, content FROM messages WHERE clan_id = $1"
    " ORDER BY sent_at DESC LIMIT $2";

// A message has one stored time, which serves as both its creation and its update. The channel's
// id is the clan's id.
Protocol::ChannelMessage ToMessage(const Row& row) {
  const std::string time = FromMilliseconds(row.Int(1)).ToString();
  return {.MessageId = row.Text(2),
          .ChannelId = row.Text(0),
          .GroupId = row.Text(0),
          .SenderId = row.Text(4),
          .Username = row.Text(5),
          .Code = static_cast<int>(row.Int(3)),
          .Content = row.Text(6),
          .CreateTime = time,
          .UpdateTime = time};
}

void Post(Call& call, const std::string& clanId, Protocol::MessageCode code, const std::string& content) {
  // The lock spans reading the latest time and inserting after it, so two posts can't pick the
  // same one. With 1000 as the latest and a clock at 990, the message gets 1001.
  LockClan(call, clanId);
  // Screens sort by time, so each message is later than the last even when servers' clocks disagree.
  const std::int64_t latest = call.Db.QueryInt("SELECT MAX(sent_at) FROM messages WHERE clan_id = $1", {clanId});
  const auto stored = call.Db.QueryOne(
      "INSERT INTO messages (clan_id, sent_at, id, code, sender_id, username, content)"
      " VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING clan_id, sent_at, id, code, sender_id, username, content",
      {clanId, std::max(ToMilliseconds(call.Now), latest + 1), RandomId(), static_cast<int>(code), call.UserId,
       UsernameOf(call.Db, call.UserId), content});

  // The hearers are settled in the same transaction, so no server can deliver to someone who has just been kicked.
  const Protocol::Frame frame{.Type = std::string(Protocol::MessageFrame),
                              .Body = Protocol::Encode(ToMessage(stored.value()))};
  Push push{.ChannelId = clanId, .Frame = Protocol::Encode(frame)};
  for (const Member& member : MembersOf(call.Db, clanId)) push.UserIds.push_back(member.UserId);
  call.Pushes.push_back(std::move(push));
}

Protocol::Channel JoinChat(Call& call, const Protocol::JoinChat& request) {
  RequireMembership(call, request.GroupId);
  return {request.GroupId, request.GroupId};
}

void LeaveChat(Call& call, const Protocol::LeaveChat& request) {
  RequireMembership(call, request.ChannelId);
}

void WriteMessage(Call& call, const Protocol::WriteChatMessage& request) {
  RequireMembership(call, request.ChannelId);
  auto payload = Protocol::Decode<Protocol::ChatMessagePayload>(request.Content);
  // Trimmed before the length check, so a message of nothing but spaces counts as empty and is
  // refused. The payload is encoded again below, so what is stored is the tidied text.
  payload.Message = Strings::Trim(Tidy(payload.Message));
  payload.DisplayName = NameForOthers(call.Db, call.UserId, payload.DisplayName);
  CheckText("The message", payload.Message, 1, call.Env.Clans.MessageMaxLength);
  CheckPlayerCard(payload.DisplayName, payload.Avatar, payload.Location);
  Post(call, request.ChannelId, Protocol::MessageCode::Chat, Protocol::Encode(payload));
}

Protocol::ChannelMessageList ListMessages(Call& call, const Protocol::ListChannelMessages& request) {
  RequireMembership(call, request.ChannelId);
  CheckRange("The limit", request.Limit, 1, Protocol::MaxPageSize);
  Protocol::ChannelMessageList list;
  for (const Row& row :
       call.Db.Query(request.Forward ? OldestFirst : NewestFirst, {request.ChannelId, request.Limit})) {
    list.Messages.push_back(ToMessage(row));
  }
  return list;
}

}  // namespace

void AddChatRoutes(Routes& routes) {
  routes.Add(Lane::Read, JoinChat);
  routes.Add(Lane::Read, LeaveChat);
  routes.Add(Lane::Write, WriteMessage);
  routes.Add(Lane::Read, ListMessages);
}

// The caller is stored as the sender and the payload names the member: for a kick, the sender is
// whoever kicked and the payload tells who was removed.
void PostSystemMessage(Call& call, const std::string& clanId, Protocol::MessageCode code, const std::string& memberId) {
  const Protocol::ChatSystemMessagePayload about{UsernameOf(call.Db, memberId), memberId};
  Post(call, clanId, code, Protocol::Encode(about));
}

void PruneChat(Connection& db, const WriteThrough& write, int messagesKept) {
  // Zero or less turns pruning off rather than deleting everything.
  if (messagesKept <= 0) return;
  std::vector<std::string> clans;
  db.Transaction(Access::Read, [&] {
    for (const Row& row :
         db.Query("SELECT clan_id FROM messages GROUP BY clan_id HAVING COUNT(*) > $1", {messagesKept})) {
      clans.push_back(row.Text(0));
    }
  });
  // Oldest first and a batch at a time, so that the other writes never wait long behind a clan's long history.
  for (const std::string& clanId : clans) {
    // With times 1 to 5 and three to keep, OFFSET 3 from the newest lands on 2, so 1 and 2 go.
    // When no message lies that far back, the inner query gives NULL, which matches nothing. Each
    // batch finds the limit anew, so messages posted in between shift it.
    DeleteInBatches(write, [&](Connection& writer) {
      return writer
          .Query(
              "DELETE FROM messages WHERE clan_id = $1 AND sent_at IN"
              " (SELECT sent_at FROM messages WHERE clan_id = $1 AND sent_at <="
              "   (SELECT sent_at FROM messages WHERE clan_id = $1 ORDER BY sent_at DESC LIMIT 1 OFFSET $2)"
              "  ORDER BY sent_at LIMIT $3) RETURNING sent_at",
              {clanId, messagesKept, RowsPerBatch})
          .size();
    });
  }
}

}  // namespace Crownspire::Server
