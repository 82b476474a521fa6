#pragma once

#include "protocol/chat.h"
#include "server/core/routes.h"

namespace Crownspire::Server {

/// Each clan has one channel, with the clan's id. Membership alone decides who reads, hears and writes it.
void AddChatRoutes(Routes& routes);

/// Tells the clan what the caller did to a member, who may be the caller.
void PostSystemMessage(Call& call, const std::string& clanId, Protocol::MessageCode code, const std::string& memberId);

/// Keeps each clan's newest messages, as many as a player can read; each clan is a short transaction of its own.
void PruneChat(Connection& db, const WriteThrough& write, int messagesKept);

}  // namespace Crownspire::Server
