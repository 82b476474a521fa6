#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/chat.h"

/// What the device remembers of a clan's chat: who its writers are, and which messages the player has seen.
namespace Crownspire::Clans::ChatMemory {

/// A member's name, avatar and country: a message without its text.
using MemberCard = Protocol::ChatMessagePayload;

void StoreCard(const std::string& clanId, const std::string& userId, const MemberCard& card);
/// None when there is no readable one.
std::optional<MemberCard> FindCard(const std::string& clanId, const std::string& userId);

std::vector<std::string> SeenMessages(const std::string& clanId);
void SetSeenMessages(const std::string& clanId, const std::vector<std::string>& messageIds);
void AddSeenMessage(const std::string& clanId, const std::string& messageId);

}  // namespace Crownspire::Clans::ChatMemory
