#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/core/call.h"

namespace Crownspire::Server {

/// Ends every session of the account on every server once the call's changes are stored. Its sockets hear notification
/// 101 with the content, and are then closed. A session issued later is good.
void EndSessions(Call& call, const std::string& userId, const std::string& content = "{}");
/// What a socket hears when its session has ended: notification 101, with the content.
std::string SessionEndedFrame(const std::string& content, DateTime now);

/// A new session of the account, issued after any end of its sessions.
/// `lastEnd` is when the account's sessions last ended, 0 if never, when it was read with the account; without it, it
/// is read here.
std::string StartSession(const Call& call, const std::string& userId, std::optional<std::int64_t> lastEnd = {});

/// When each account's sessions last ended, for the accounts whose ends still matter.
using SessionEnds = std::unordered_map<std::string, std::int64_t>;
SessionEnds RecentSessionEnds(Connection& db, DateTime now);
void ForgetOldEnds(SessionEnds& ends, DateTime now);

/// Whether the session was issued before its account's sessions last ended.
bool HasEnded(const SessionEnds& ends, const Protocol::TokenClaims& session);

}  // namespace Crownspire::Server
