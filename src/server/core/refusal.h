#pragma once

#include <stdexcept>
#include <string>

#include "protocol/errors.h"

namespace Crownspire::Server {

using Protocol::ErrorCode;

/// Ends a request without changing anything. The player may be shown the message.
class Refusal : public std::runtime_error {
 public:
  Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}

  ErrorCode Code() const { return code_; }

 private:
  ErrorCode code_;
};

inline void Require(bool holds, ErrorCode code, const char* message) {
  if (!holds) throw Refusal(code, message);
}

}  // namespace Crownspire::Server
