/*
 * Keeps a member's card as encoded text and a clan's seen message ids as one text joined by "|",
 * both in Prefs under keys made from the ids.
 */
#include "game/clans/chat/chat_memory.h"

#include "base/text.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/storage/pref_names.h"

namespace Crownspire::Clans::ChatMemory {

namespace PrefNames = Utils::PrefNames;

void StoreCard(const std::string& clanId, const std::string& userId, const MemberCard& card) {
  Prefs::SetString(PrefNames::ClanUserData(clanId, userId), Protocol::Encode(card));
}

// Text that can't be decoded counts as no card, so the caller can fetch the member again and write
// over it.
std::optional<MemberCard> FindCard(const std::string& clanId, const std::string& userId) {
  try {
    return Protocol::Decode<MemberCard>(Prefs::GetString(PrefNames::ClanUserData(clanId, userId)));
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::vector<std::string> SeenMessages(const std::string& clanId) {
  return Strings::Split(Prefs::GetString(PrefNames::OldChatMessagesIds(clanId)), '|');
}

void SetSeenMessages(const std::string& clanId, const std::vector<std::string>& messageIds) {
  Prefs::SetString(PrefNames::OldChatMessagesIds(clanId), Strings::Join(messageIds, "|"));
}

// Adds to the stored text without looking for duplicates, so the caller has to check SeenMessages
// first.
void AddSeenMessage(const std::string& clanId, const std::string& messageId) {
  const std::string key = PrefNames::OldChatMessagesIds(clanId);
  Prefs::SetString(key, Prefs::GetString(key) + "|" + messageId);
}

}  // namespace Crownspire::Clans::ChatMemory
