#include "server/accounts/sessions.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "protocol/socket.h"
#include "server/core/random_ids.h"

namespace Crownspire::Server {
namespace {

// No session lives longer, so an end before that is past caring about.
constexpr double LongestSessionDays = 7;

std::int64_t SecondAfter(DateTime time) {
  return ToInt64(std::ceil(time.UnixSeconds()));
}

/// Ends before this second can't catch any session that is still good.
std::int64_t OldestEndThatMatters(DateTime now) {
  return SecondAfter(now.AddDays(-LongestSessionDays)) - 1;
}

std::optional<std::int64_t> LastEnd(const Call& call, const std::string& userId) {
  const auto row = call.Db.QueryOne("SELECT ended_at FROM session_ends WHERE user_id = $1", {userId});
  return row ? std::optional(row->Int(0)) : std::nullopt;
}

}  // namespace

void EndSessions(Call& call, const std::string& userId, const std::string& content) {
  // Rounded up, so that every session issued until now is over, whichever way its own second was rounded. A session
  // issued after the last end counts from the second after it, which this end must cover too.
  std::int64_t endedAt = SecondAfter(call.Now);
  if (const auto last = LastEnd(call, userId)) endedAt = std::max(endedAt, *last + 1);
  call.Db.Execute(
      "INSERT INTO session_ends (user_id, ended_at) VALUES ($1, $2)"
      " ON CONFLICT (user_id) DO UPDATE SET ended_at = excluded.ended_at",
      {userId, endedAt});
  call.Pushes.push_back(
      {.UserIds = {userId}, .Frame = SessionEndedFrame(content, call.Now), .EndsSessionsAt = endedAt});
}

std::string SessionEndedFrame(const std::string& content, DateTime now) {
  const Protocol::Notification notice{.Id = RandomId(),
                                      .Subject = "Session ended",
                                      .Content = content,
                                      .Code = Protocol::DropSessionCode,
                                      .CreateTime = now.ToString()};
  return Protocol::Encode(
      Protocol::Frame{.Type = std::string(Protocol::NotificationFrame), .Body = Protocol::Encode(notice)});
}

std::string StartSession(const Call& call, const std::string& userId, std::optional<std::int64_t> lastEnd) {
  if (!lastEnd) lastEnd = LastEnd(call, userId);
  DateTime issued = call.Now;
  // A login in the same second as the end must not be caught by it.
  if (lastEnd) issued = std::max(issued, DateTime::FromUnixSeconds(static_cast<double>(*lastEnd + 1)));
  return call.Env.Secrets.IssueToken(TokenKind::Session, userId, issued);
}

SessionEnds RecentSessionEnds(Connection& db, DateTime now) {
  SessionEnds ends;
  db.Transaction(Access::Read, [&] {
    for (const Row& row :
         db.Query("SELECT user_id, ended_at FROM session_ends WHERE ended_at >= $1", {OldestEndThatMatters(now)})) {
      ends[row.Text(0)] = row.Int(1);
    }
  });
  return ends;
}

void ForgetOldEnds(SessionEnds& ends, DateTime now) {
  const std::int64_t oldest = OldestEndThatMatters(now);
  std::erase_if(ends, [&](const auto& end) { return end.second < oldest; });
}

bool HasEnded(const SessionEnds& ends, const Protocol::TokenClaims& session) {
  const auto found = ends.find(session.Subject);
  return found != ends.end() && SessionIssuedAt(session) <= found->second;
}

}  // namespace Crownspire::Server
