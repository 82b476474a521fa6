#pragma once

#include "server/core/routes.h"

namespace Crownspire::Server {

/// A small stand-in for a social network: a name and a passphrase give a token, a profile and a picture.
void AddIdentityRoutes(Routes& routes);

/// Brings the stored keys of names made by older rules up to date.
void UpdateNameKeys(Connection& db);

/// The id of the identity that the token proves. Throws a `Refusal` when it proves none.
std::string VerifyIdentity(const Call& call, const std::string& token);

}  // namespace Crownspire::Server
