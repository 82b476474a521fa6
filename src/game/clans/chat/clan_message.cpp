/*
 * Turns the server's channel messages into lines for the chat. The text and the time come from the
 * message itself, while the name, avatar and country come from the member's card, which is looked
 * up on the device first and fetched and stored only when it is missing there. ConvertHistory
 * chains these conversions, drops the messages that give no line and sorts the rest.
 */
#include "game/clans/chat/clan_message.h"
#include <algorithm>
#include "game/clans/chat/chat_memory.h"
#include "game/online/client/nakama_client.h"

namespace Crownspire::Clans::Ui {
namespace {

using MaybeCard = std::optional<ChatMemory::MemberCard>;
using MaybeMessage = std::optional<ClanMessage>;

Promise<MaybeCard> GetCard(const std::string& clanId, const std::string& userId) {
  if (const MaybeCard stored = ChatMemory::FindCard(clanId, userId)) return Promise<MaybeCard>::Resolved(stored);
  return Cloud::NakamaClient::FetchUsersById({userId}).Then([clanId, userId](const std::vector<Protocol::User>& users) {
    // Nothing is stored for an unknown user, so the next message about them asks the server again.
    if (users.empty()) return MaybeCard();
    const Protocol::User& user = users.front();
    const ChatMemory::MemberCard card{
        .DisplayName = user.DisplayName, .Avatar = user.AvatarUrl, .Location = user.Location};
    ChatMemory::StoreCard(clanId, userId, card);
    return MaybeCard(card);
  });
}

}  // namespace

Promise<MaybeMessage> ConvertToClanMessage(const ClanInfo& clan, const Protocol::ChannelMessage& message) {
  const auto nothing = Promise<MaybeMessage>::Resolved(std::nullopt);
  ClanMessage line{
      .Type = static_cast<ClanMessageType>(message.Code), .MessageId = message.MessageId, .UserId = message.SenderId};
  // A kick or a promotion names its member in the content. When A kicks B, UserId stays A, but the
  // role and the card are those of B.
  std::string memberId = message.SenderId;
  try {
    if (line.Type == ClanMessageType::ChatMessage) {
      line.Text = Protocol::Decode<Protocol::ChatMessagePayload>(message.Content).Message;
    } else if (line.Type == ClanMessageType::KickedFromGroup || line.Type == ClanMessageType::PromotedInGroup) {
      memberId = Protocol::Decode<Protocol::ChatSystemMessagePayload>(message.Content).UserId;
    }
  } catch (const JsonError&) {
    return nothing;
  }
  const std::optional<DateTime> time = DateTime::Parse(message.UpdateTime);
  if (!time || memberId.empty()) return nothing;
  line.CreatedAt = *time;
  line.UserRole = clan.GetPlayerRole(memberId);

  return GetCard(clan.Id, memberId).Then([line](const MaybeCard& card) mutable {
    if (!card) return MaybeMessage();
    line.DisplayName = card->DisplayName;
    line.Avatar = card->Avatar;
    line.Location = card->Location;
    return MaybeMessage(line);
  });
}

Promise<std::vector<ClanMessage>> ConvertHistory(const ClanInfo& clan,
                                                 const std::vector<Protocol::ChannelMessage>& messages) {
  // One after another, so that a missing card is fetched only once.
  const auto lines = std::make_shared<std::vector<ClanMessage>>();
  // A message that gives no line is just left out, but a card that can't be fetched fails the
  // whole history.
  Promise<> done = Promise<>::Resolved();
  for (const Protocol::ChannelMessage& message : messages) {
    done = done.Then([clan, message] { return ConvertToClanMessage(clan, message); })
               .Then([lines](const MaybeMessage& line) {
                 if (line) lines->push_back(*line);
               });
  }
  return done.Then([lines] {
    // The sort is stable, so messages with the same time keep the order in which the server gave
    // them.
    std::ranges::stable_sort(*lines, {}, &ClanMessage::CreatedAt);
    return *lines;
  });
}

}  // namespace Crownspire::Clans::Ui
