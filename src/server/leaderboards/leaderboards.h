#pragma once

#include "server/core/routes.h"

namespace Crownspire::Server {

/// Writing and listing the boards.
void AddLeaderboardRoutes(Routes& routes);

}  // namespace Crownspire::Server
