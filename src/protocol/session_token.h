#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace Crownspire::Protocol {

/// What anyone can read in a token, which has the form "<subject>.<expiry>.<signature>".
struct TokenClaims {
  /// The account's id, or the identity's.
  std::string Subject;
  /// Seconds since 1970, UTC.
  std::int64_t ExpiresAt = 0;

  /// Reads the claims without checking the signature, which only the server can do.
  static std::optional<TokenClaims> Read(std::string_view token);
  /// The part of the token that is signed.
  std::string Text() const;
  bool HasExpired(DateTime now) const { return now.UnixSeconds() >= static_cast<double>(ExpiresAt); }
};

}  // namespace Crownspire::Protocol
