/*
 * Loads or creates the secrets that servers share through one table, then makes and checks tokens
 * and hashes login ids with them. The constructor either fills every key or throws, so the other
 * methods use the optional keys without testing them. A token is its claims, a dot and a
 * signature; issuing and verifying both sign under the same purpose word, while login ids are
 * hashed with a key of their own.
 */
#include "server/core/keys.h"

#include <map>

#include "base/digest.h"
#include "base/numbers.h"
#include "server/core/random_ids.h"
#include "server/core/refusal.h"
#include "server/database/database.h"

namespace Crownspire::Server {
namespace {

constexpr int ServerKeyLength = 16;
constexpr int SecretBytes = 32;
constexpr int SessionDays = 7;
constexpr int IdentityDays = 365;

// When two servers start on an empty table, the second insert does nothing and the select returns
// the first one's secret, so both hold the same. This needs `Access::Write`, where the select sees
// what was committed meanwhile.
std::string KeptOrStored(Connection& db, std::string_view name, const std::string& fresh) {
  db.Query("INSERT INTO server_keys (name, secret) VALUES ($1, $2) ON CONFLICT DO NOTHING", {name, fresh});
  return db.QueryOne("SELECT secret FROM server_keys WHERE name = $1", {name}).value().Text(0);
}

// Hashes "session:" plus the claims, for example, so a signature made for one purpose fails for
// another. Keep colons out of purposes, or two different pairs could join into one text.
std::string KeyedHash(const Digest::HmacKey& key, std::string_view purpose, std::string_view text) {
  return Digest::ToHex(key.Sign(std::string(purpose).append(":").append(text)));
}

// These words are part of what is signed: changing one invalidates the tokens of that kind already
// issued.
std::string_view Purpose(TokenKind kind) {
  return kind == TokenKind::Session ? "session" : "identity";
}

}  // namespace

// Undoes the expiry set in `IssueToken` by taking off 7 * 86,400 = 604,800 seconds, so it holds
// only for session tokens issued under the present `SessionDays`.
std::int64_t SessionIssuedAt(const Protocol::TokenClaims& session) {
  return session.ExpiresAt - std::int64_t{SessionDays} * 86'400;
}

Keys::Keys(Connection& db) {
  // Read first: once the keys are stored, a server starts without a write, as it must on a database that refuses them.
  std::map<std::string, std::string, std::less<>> stored;
  db.PatientTransaction(Access::Read, [&] {
    for (const Row& row : db.Query("SELECT name, secret FROM server_keys")) stored[row.Text(0)] = row.Text(1);
  });
  if (stored.contains("server") && stored.contains("signing") && stored.contains("login")) {
    serverKey_ = stored["server"];
    signingKey_.emplace(stored["signing"]);
    loginKey_.emplace(stored["login"]);
    return;
  }
  // Contention may run this again from the start; each assignment then replaces what the last try
  // left.
  db.PatientTransaction(Access::Write, [&] {
    serverKey_ = KeptOrStored(db, "server", RandomCode(ServerKeyLength));
    signingKey_.emplace(KeptOrStored(db, "signing", Digest::ToHex(Digest::RandomBytes(SecretBytes))));
    loginKey_.emplace(KeptOrStored(db, "login", Digest::ToHex(Digest::RandomBytes(SecretBytes))));
  });
}

std::string Keys::IssueToken(TokenKind kind, const std::string& subject, DateTime now) const {
  const DateTime expiry = now.AddDays(kind == TokenKind::Session ? SessionDays : IdentityDays);
  const std::string claims = Protocol::TokenClaims{subject, ToInt64(expiry.UnixSeconds())}.Text();
  return claims + '.' + Sign(Purpose(kind), claims);
}

Protocol::TokenClaims Keys::VerifyToken(TokenKind kind, std::string_view token, DateTime now) const {
  const auto claims = Protocol::TokenClaims::Read(token);
  const auto lastDot = token.rfind('.');
  // The signature is hexadecimal and holds no dot, so the last dot ends the claims whatever they
  // contain. Expiry is looked at only after the signature matches.
  Require(claims && Digest::SecretsEqual(token.substr(lastDot + 1), Sign(Purpose(kind), token.substr(0, lastDot))),
          ErrorCode::Unauthenticated, "The token is not valid");
  Require(!claims->HasExpired(now), ErrorCode::Unauthenticated, "The token has expired");
  return *claims;
}

std::string Keys::Sign(std::string_view purpose, std::string_view text) const {
  return KeyedHash(*signingKey_, purpose, text);
}

std::string Keys::HashLoginId(std::string_view kind, std::string_view id) const {
  return KeyedHash(*loginKey_, kind, id);
}

}  // namespace Crownspire::Server
