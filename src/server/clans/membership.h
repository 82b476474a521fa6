#pragma once

#include "server/core/routes.h"

namespace Crownspire::Server {

/// Joining and leaving a clan, and the roles within it.
void AddMembershipRoutes(Routes& routes);

}  // namespace Crownspire::Server
