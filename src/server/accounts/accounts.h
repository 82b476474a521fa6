#pragma once

#include "server/core/routes.h"

namespace Crownspire::Server {

/// Profiles, friends and cheat reports.
void AddAccountRoutes(Routes& routes);

std::string UsernameOf(Connection& db, const std::string& userId);

}  // namespace Crownspire::Server
