#pragma once

#include "server/core/routes.h"

namespace Crownspire::Server {

/// Logging in, and changing the ways in which an account can be logged in to.
void AddLoginRoutes(Routes& routes);

}  // namespace Crownspire::Server
