#pragma once

#include <cstdint>
#include <string>

#include "server/core/refusal.h"
#include "server/transport/transport.h"

namespace Crownspire::Server {

class WriteHealth;

Response ErrorResponse(ErrorCode code, const std::string& message);
/// A 429 that says when to try again.
Response TooManyTriesResponse(int waitSeconds);
/// A 503 to a sign-in while as many other tries of its name wait as may: try again in a second.
Response NameBusyResponse();

/// For a catch block: the reply that fits the exception. Faults of the server's own are logged, not told; `writes`
/// that the database refused for want of its disk are told to `health`, which logs a spell of them once.
Response ResponseToCurrentException(WriteHealth* health = nullptr, std::uint64_t writes = 1);

}  // namespace Crownspire::Server
