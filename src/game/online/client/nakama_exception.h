#pragma once

#include <stdexcept>
#include <string>

#include "services/backend/backend_error.h"

namespace Crownspire::Cloud {

/// Whether the server was there and took the request, but didn't answer in time: the player is then told to wait, not
/// to look at their connection.
inline bool IsSlowServer(const std::exception& error);

/// A request to the game server failed. When the server refused it, the message is the server's own.
class NakamaException : public Services::BackendError {
 public:
  explicit NakamaException(const std::string& message) : BackendError(message) {}
  explicit NakamaException(const std::exception& cause)
      : BackendError(cause.what(), StatusOf(cause), RetryAfterOf(cause), IsSlowServer(cause), ReasonOf(cause)) {}

 private:
  static std::string ReasonOf(const std::exception& cause) {
    const auto* error = dynamic_cast<const BackendError*>(&cause);
    return error != nullptr ? error->Reason() : std::string();
  }
  static int StatusOf(const std::exception& cause) {
    const auto* error = dynamic_cast<const BackendError*>(&cause);
    return error != nullptr ? error->Status() : 0;
  }
  static int RetryAfterOf(const std::exception& cause) {
    const auto* error = dynamic_cast<const BackendError*>(&cause);
    return error != nullptr ? error->RetryAfter() : 0;
  }
};

/// The server didn't answer in time. The request may still be carried out.
class TimeoutException : public std::runtime_error {
 public:
  /// `serverReached` when the server took a connection while the request waited.
  explicit TimeoutException(bool serverReached = false)
      : std::runtime_error(serverReached ? "The server is slow to answer." : "The operation has timed out."),
        serverReached_(serverReached) {}

  bool ServerReached() const { return serverReached_; }

 private:
  bool serverReached_;
};

inline bool IsSlowServer(const std::exception& error) {
  if (const auto* timeout = dynamic_cast<const TimeoutException*>(&error)) return timeout->ServerReached();
  const auto* backend = dynamic_cast<const Services::BackendError*>(&error);
  return backend != nullptr && backend->IsSlow();
}

/// Whether the error is the server's refusal for that reason.
inline bool IsRefusal(const std::exception& error, Protocol::ErrorCode reason) {
  return NakamaException(error).Is(reason);
}

}  // namespace Crownspire::Cloud
