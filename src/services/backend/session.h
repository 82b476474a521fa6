#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "protocol/session_token.h"

namespace Crownspire::Services {

/// A login to the game server. The token is a secret: store it privately and never log it.
class Session {
 public:
  /// None when the text is no token. Whether the server still honours it shows at the first request.
  static std::optional<Session> Restore(const std::string& token) {
    const auto claims = Protocol::TokenClaims::Read(token);
    if (!claims) return std::nullopt;
    return Session(token, *claims);
  }

  const std::string& Token() const { return token_; }
  const std::string& UserId() const { return claims_.Subject; }
  bool HasExpired(DateTime now) const { return claims_.HasExpired(now); }

 private:
  Session(std::string token, Protocol::TokenClaims claims) : token_(std::move(token)), claims_(std::move(claims)) {}

  std::string token_;
  Protocol::TokenClaims claims_;
};

}  // namespace Crownspire::Services
