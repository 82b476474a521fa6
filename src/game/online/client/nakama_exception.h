#pragma once

#include <stdexcept>
#include <string>

#include "services/backend/backend_error.h"

namespace Crownspire::Cloud {

/// A request to the game server failed. When the server refused it, the message is the server's own.
class NakamaException : public Services::BackendError {
 public:
  explicit NakamaException(const std::string& message) : BackendError(message) {}
  explicit NakamaException(const std::exception& cause) : BackendError(cause.what(), StatusOf(cause)) {}

 private:
  static int StatusOf(const std::exception& cause) {
    const auto* error = dynamic_cast<const BackendError*>(&cause);
    return error != nullptr ? error->Status() : 0;
  }
};

/// The server didn't answer in time. The request may still be carried out.
class TimeoutException : public std::runtime_error {
 public:
  TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

/// Whether the error is the server's refusal for that reason.
inline bool IsRefusal(const std::exception& error, Protocol::ErrorCode reason) {
  return NakamaException(error).Is(reason);
}

}  // namespace Crownspire::Cloud
