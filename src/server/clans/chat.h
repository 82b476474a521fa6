#pragma once

#include "protocol/chat.h"
#include "server/core/routes.h"

namespace Crownspire::Server {

/// Each clan has one channel, with the clan's id. Membership alone decides who reads, hears and writes it.
void AddChatRoutes(Routes& routes);

/// Tells the clan what the caller did to a member, who may be the caller.
void PostSystemMessage(Call& call, const std::string& clanId, Protocol::MessageCode code, const std::string& memberId);

}  // namespace Crownspire::Server
