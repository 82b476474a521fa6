#pragma once

#include "protocol/codec.h"

namespace Crownspire::Protocol {

/// Why the server refused a request. The values are the HTTP statuses.
enum class ErrorCode {
  BadRequest = 400,
  /// The server key, the session or the identity token is missing, forged or expired, or the passphrase is wrong.
  Unauthenticated = 401,
  Forbidden = 403,
  NotFound = 404,
  Conflict = 409,
  TooLarge = 413,
  /// Too many wrong passphrases; `ErrorReply::RetryAfter` says when to try again.
  TooManyRequests = 429,
  Internal = 500,
  Unavailable = 503,
  /// The server's disk is full or takes no writes. The request changed nothing.
  InsufficientStorage = 507,
};

/// The body of every refusal.
struct ErrorReply {
  int Code = 0;
  std::string Message;
  /// Seconds, for a 429; the same as the header Retry-After.
  int RetryAfter = 0;

  void Visit(Fields& field) {
    field("Code", Code);
    field("Message", Message);
    field("RetryAfter", RetryAfter);
  }
};

}  // namespace Crownspire::Protocol
