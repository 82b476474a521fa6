#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "server/core/refusal.h"
#include "server/transport/transport.h"

namespace Crownspire::Server {

class WriteHealth;

Response ErrorResponse(ErrorCode code, const std::string& message, const std::string& reason = {});
/// A 429 that says when to try again.
Response TooManyTriesResponse(int waitSeconds);
/// A 503 to a sign-in while as many other tries of its name wait as may: try again in a second.
Response NameBusyResponse();

/// What a failed request tells the health of the database.
struct HealthNote {
  WriteHealth* Health = nullptr;
  /// The writers' request, whose refusal for want of a disk is a refused write; a read's is not.
  bool Writing = false;
  /// How many writes the refusal counts: none for the health check's own.
  std::uint64_t Writes = 1;
};

/// The writers refused a write that another lane handed to them, and answered it; that answer, already logged and told
/// to the health, is the reply.
class HandedOnRefusal : public std::runtime_error {
 public:
  HandedOnRefusal(const std::string& message, Response reply) : std::runtime_error(message), reply_(std::move(reply)) {}
  const Response& Reply() const { return reply_; }

 private:
  Response reply_;
};

/// For a catch block: the reply that fits the exception. Faults of the server's own are logged, not told; writes that
/// the database refused for want of its disk are told to the health instead, which logs a spell of them once.
Response ResponseToCurrentException(const HealthNote& note = {});

}  // namespace Crownspire::Server
