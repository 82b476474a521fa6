#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "protocol/codec.h"
#include "server/clans/clan_rules.h"
#include "server/core/keys.h"
#include "server/core/refusal.h"
#include "server/database/database.h"

namespace Crownspire::Server {

/// What stays the same for as long as the server runs.
struct Environment {
  Keys Secrets;
  ClanRules Clans;
  bool IdentityService = false;
  std::function<DateTime()> Clock;
};

/// A frame for every socket of some players, on whichever server they are.
struct Push {
  std::vector<std::string> UserIds;
  /// Empty for a notification.
  std::string ChannelId;
  std::string Frame;
  /// When nonzero, the players' sessions issued up to this second since 1970 are over. Only their sockets hear the
  /// frame, and are then closed.
  std::int64_t EndsSessionsAt = 0;

  void Visit(Protocol::Fields& field) {
    field("UserIds", UserIds);
    field("ChannelId", ChannelId);
    field("Frame", Frame);
    field("EndsSessionsAt", EndsSessionsAt);
  }
};

/// Thrown by a handler in a read-only transaction that finds it must write after all. The writers carry the request
/// out again from the start.
struct NeedsWriting {};

/// One request while it is carried out.
struct Call {
  const Environment& Env;
  Connection& Db;
  DateTime Now;
  /// The account of the verified session; empty in a login.
  std::string UserId;
  /// Sent once the request's changes are safely stored.
  std::vector<Push> Pushes;
  /// In a read-only transaction.
  bool ReadOnly = false;
  /// For slow work, which has no transaction of its own: runs a write on the writers' connection, in their next
  /// commit, and returns once it is durable. So only one connection ever writes to SQLite.
  std::function<void(const std::function<void(Connection&)>&)> Write;
};

inline void RequireWriting(const Call& call) {
  if (call.ReadOnly) throw NeedsWriting{};
}

/// Times are stored as milliseconds since 1970.
inline std::int64_t ToMilliseconds(DateTime time) {
  return (time - DateTime::FromUnixSeconds(0)).Ticks / (TimeSpan::TicksPerSecond / 1000);
}

inline DateTime FromMilliseconds(std::int64_t milliseconds) {
  return DateTime::FromUnixSeconds(0) + TimeSpan{milliseconds * (TimeSpan::TicksPerSecond / 1000)};
}

/// Whole UTC days since 0001-01-01, which was a Monday.
inline std::int64_t DayNumber(DateTime time) {
  return time.Ticks / TimeSpan::TicksPerDay;
}

}  // namespace Crownspire::Server
