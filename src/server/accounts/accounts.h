#pragma once

#include "server/core/routes.h"

namespace Crownspire::Server {

/// Profiles, friends and cheat reports.
void AddAccountRoutes(Routes& routes);

/// The name that others see beside what the player sends, such as a record or a chat message: as typed, without its
/// invisible characters, or the account's own name when the one typed shows nothing. Refuses it when neither shows
/// anything. An empty name stays empty.
std::string NameForOthers(Connection& db, const std::string& userId, std::string_view name);

std::string UsernameOf(Connection& db, const std::string& userId);

}  // namespace Crownspire::Server
