#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/digest.h"
#include "protocol/session_token.h"

namespace Crownspire::Server {

class Connection;

/// What a token proves. One made for the one purpose is worthless for the other.
enum class TokenKind { Session, Identity };

/// The second since 1970 at which a session token was issued, to within a second.
std::int64_t SessionIssuedAt(const Protocol::TokenClaims& session);

/// The server's secrets. They are made on the first start and kept in the database, where every server finds them.
class Keys {
 public:
  explicit Keys(Connection& db);

  /// What a client must present to log in.
  const std::string& ServerKey() const { return serverKey_; }

  std::string IssueToken(TokenKind kind, const std::string& subject, DateTime now) const;
  /// Throws a `Refusal` for a token that is forged or has expired.
  Protocol::TokenClaims VerifyToken(TokenKind kind, std::string_view token, DateTime now) const;

  std::string Sign(std::string_view purpose, std::string_view text) const;
  /// The form in which a device id or a custom id is stored.
  std::string HashLoginId(std::string_view kind, std::string_view id) const;

 private:
  std::string serverKey_;
  // Set once the database has given them.
  std::optional<Digest::HmacKey> signingKey_;
  std::optional<Digest::HmacKey> loginKey_;
};

}  // namespace Crownspire::Server
