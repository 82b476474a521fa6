#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "protocol/errors.h"

namespace Crownspire::Services {

struct HttpResponse;

/// Why a request to the game server failed. The message is the server's own when it refused, and holds no secret.
class BackendError : public std::runtime_error {
 public:
  explicit BackendError(const std::string& message, int status = 0, int retryAfter = 0, bool slow = false,
                        std::string reason = {})
      : std::runtime_error(message),
        status_(status),
        retryAfter_(retryAfter),
        slow_(slow),
        reason_(std::move(reason)) {}

  /// Describes a refusal, whatever its body may hold, or a request that got no reply.
  static BackendError From(const HttpResponse& response);

  /// The HTTP status of the refusal, or zero when no usable reply came.
  int Status() const { return status_; }
  bool Is(Protocol::ErrorCode code) const { return status_ == static_cast<int>(code); }
  /// For a 429, or a sign-in to a busy name: the seconds to wait before trying again.
  int RetryAfter() const { return retryAfter_; }
  /// What tells the refusal from others of its status, such as `Protocol::NameBusyReason`, or a 507's
  /// `Protocol::DiskFullReason` or `Protocol::FolderGoneReason`; mostly empty, as from a server that doesn't say.
  const std::string& Reason() const { return reason_; }
  /// The server took the connection but gave no reply in time: it is there, only slow.
  bool IsSlow() const { return slow_; }

 private:
  int status_;
  int retryAfter_;
  bool slow_;
  std::string reason_;
};

}  // namespace Crownspire::Services
