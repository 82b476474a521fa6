#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "protocol/errors.h"

namespace Crownspire::Server {

using Protocol::ErrorCode;

/// Ends a request without changing anything. The player may be shown the message.
class Refusal : public std::runtime_error {
 public:
  Refusal(ErrorCode code, const std::string& message, std::string reason = {})
      : std::runtime_error(message), code_(code), reason_(std::move(reason)) {}

  ErrorCode Code() const { return code_; }
  /// The reply's `Reason`, such as `Protocol::NameMixesScriptsReason`; mostly empty.
  const std::string& Reason() const { return reason_; }

 private:
  ErrorCode code_;
  std::string reason_;
};

inline void Require(bool holds, ErrorCode code, const char* message) {
  if (!holds) throw Refusal(code, message);
}

}  // namespace Crownspire::Server
