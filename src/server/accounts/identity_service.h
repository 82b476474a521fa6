#pragma once

#include "protocol/identity.h"
#include "server/core/routes.h"

namespace Crownspire::Server {

/// A small stand-in for a social network: a name and a passphrase give a token, a profile and a picture.
void AddIdentityRoutes(Routes& routes);

/// What a sign-in is refused for before its data is read or its passphrase hashed: a server without the service, and
/// a name or a passphrase of the wrong length or with control characters. Throws a `Refusal`.
void CheckSignIn(const Environment& env, const Protocol::SignIn& request);

/// Brings the stored keys of names made by older rules up to date.
void UpdateNameKeys(Connection& db);

/// What the wrong passphrases typed for a name are counted by: the account that a sign-in with it reaches, found as
/// the sign-in finds it, or else the name's key. Two old names that share a key are counted apart.
struct SignInCount {
  std::string Tally;
  /// The name is an account's own spelling, so a sign-in with it is judged on its passphrase even where today's rules
  /// would refuse it as a new name.
  bool Spelled = false;
};
/// Within a transaction.
SignInCount SignInTally(Connection& db, std::string_view name);

/// The id of the identity that the token proves. Throws a `Refusal` when it proves none.
std::string VerifyIdentity(const Call& call, const std::string& token);

}  // namespace Crownspire::Server
