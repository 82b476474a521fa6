#pragma once

#include "server/core/routes.h"

namespace Crownspire::Server {

/// A small stand-in for a social network: a name and a passphrase give a token, a profile and a picture.
void AddIdentityRoutes(Routes& routes);

/// Brings the stored keys of names made by older rules up to date.
void UpdateNameKeys(Connection& db);

/// What the wrong passphrases typed for a name are counted by: the account that a sign-in with it reaches, found as
/// the sign-in finds it, or else the name's key. Two old names that share a key are counted apart. Within a
/// transaction.
std::string SignInTally(Connection& db, std::string_view name);

/// The id of the identity that the token proves. Throws a `Refusal` when it proves none.
std::string VerifyIdentity(const Call& call, const std::string& token);

}  // namespace Crownspire::Server
