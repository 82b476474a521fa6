/*
 * Explains a failed HTTP response by the first cause that applies: a slow server, an unreachable
 * one, the refusal in the body, or else the bare status.
 */
#include "services/backend/backend_error.h"

#include "services/http/http_client.h"

namespace Crownspire::Services {

BackendError BackendError::From(const HttpResponse& response) {
  // A timeout counts as slow only after a connection was made; otherwise the server is reported as
  // unreachable.
  if (response.Status == 0 && response.TimedOut && response.Connected) {
    return BackendError("The server is slow to answer: " + response.Error, 0, 0, true);
  }
  if (response.Status == 0) return BackendError("The server can't be reached: " + response.Error);
  try {
    const auto refusal = Protocol::Decode<Protocol::ErrorReply>(response.Body);
    if (!refusal.Message.empty()) {
      return BackendError(refusal.Message, response.Status, refusal.RetryAfter, false, refusal.Reason);
    }
  } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch)
    // A proxy's error page, most likely.
  }
  return BackendError("The server answered with status " + std::to_string(response.Status), response.Status);
}

}  // namespace Crownspire::Services
