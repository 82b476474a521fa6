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

/// The id of the identity that the token proves. Throws a `Refusal` when it proves none.
std::string VerifyIdentity(const Call& call, const std::string& token);

}  // namespace Crownspire::Server
