#pragma once

#include "server/core/routes.h"

namespace Crownspire::Server {

/// Cloud saves, which only their owner can reach.
void AddSaveRoutes(Routes& routes);

}  // namespace Crownspire::Server
