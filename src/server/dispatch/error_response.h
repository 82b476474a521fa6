#pragma once

#include <string>

#include "server/core/refusal.h"
#include "server/transport/transport.h"

namespace Crownspire::Server {

Response ErrorResponse(ErrorCode code, const std::string& message);
/// A 429 that says when to try again.
Response TooManyTriesResponse(int waitSeconds);

/// For a catch block: the reply that fits the exception. Faults of the server's own are logged, not told.
Response ResponseToCurrentException();

}  // namespace Crownspire::Server
