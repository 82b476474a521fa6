#pragma once

#include <optional>
#include <string>
#include <vector>
#include "base/promise.h"
#include "game/clans/clan_records.h"
#include "protocol/chat.h"

namespace Crownspire::Clans::Ui {

enum class ClanMessageType {
  ChatMessage = 0,
  ChatUpdate = 1,
  ChatRemove = 2,
  JoinedGroup = 3,
  AddedToGroup = 4,
  LeftGroup = 5,
  KickedFromGroup = 6,
  PromotedInGroup = 7
};

/// One line of the chat, ready to be shown.
struct ClanMessage {
  ClanMessageType Type = ClanMessageType::ChatMessage;
  std::string MessageId;
  /// The sender.
  std::string UserId;
  /// These four are of the member that the line is about, who is not the sender of a kick or a promotion.
  ClanMemberRole UserRole = ClanMemberRole::Member;
  std::string Avatar;
  std::string Location;
  std::string DisplayName;
  DateTime CreatedAt;
  std::string Text;
};

/// Gives none for a malformed message, and for one about a player whom the server doesn't know. It fails only when a
/// member's card has to be fetched and can't be.
Promise<std::optional<ClanMessage>> ConvertToClanMessage(const ClanInfo& clan, const Protocol::ChannelMessage& message);
/// Those that can be shown, oldest first.
Promise<std::vector<ClanMessage>> ConvertHistory(const ClanInfo& clan,
                                                 const std::vector<Protocol::ChannelMessage>& messages);

}  // namespace Crownspire::Clans::Ui
