#pragma once

#include "server/core/routes.h"

namespace Crownspire::Server {

/// The daily tower challenge, and the member list that shows it.
void AddChallengeRoutes(Routes& routes);

/// Counts the caller's tower for the clan, and raises the clan's level if that completes the day's challenge.
void RecordChallengeResult(Call& call, const std::string& clanId, std::int64_t height);

}  // namespace Crownspire::Server
