#pragma once

#include "server/core/routes.h"

namespace Crownspire::Server {

/// Founding, finding, describing and editing clans.
void AddClanDirectoryRoutes(Routes& routes);

}  // namespace Crownspire::Server
