/*
 * Fills the rows of the chat from a ClanMessage. Both kinds show a portrait, a name and a time; a
 * chat row adds the text in a bubble, a system row the event with its icon and colours. The
 * message is kept in the row, so that the time can be written anew when the language changes.
 */
#include "game/clans/chat/message_row.h"
#include "engine/kit/kit.h"
#include "engine/locale/localization.h"
#include "game/clans/chat/message_time.h"

namespace Crownspire::Clans::Ui {
namespace {

constexpr Color OwnBubbleColor = Color::Hex(0xd5f7d4);
// Light enough to be read on the dark row.
constexpr Color Welcome = Color::Hex(0x8df29a);
constexpr Color Farewell = Color::Hex(0xff9ba5);

struct EventLook {
  std::string_view Term;
  std::string_view Icon;
  Color IconColor;
  Color NameColor;
};

EventLook LookOf(ClanMessageType type) {
  using enum ClanMessageType;
  switch (type) {
    case JoinedGroup:
    case AddedToGroup: return {"clans.chat.joined", "icons/login", Welcome, Welcome};
    case LeftGroup: return {"clans.chat.left", "icons/logout", Farewell, Farewell};
    case KickedFromGroup: return {"clans.chat.kicked", "icons/close", Colors::White, Farewell};
    case PromotedInGroup: return {"clans.chat.promoted", "icons/arrow_up", Colors::White, Colors::White};
    // Types without a look of their own, such as ChatUpdate, get an empty term and a neutral icon.
    default: return {"", "icons/info", Colors::White, Colors::White};
  }
}

}  // namespace

void MessageRow::OnEnable() {
  Localization::LanguageChanged().Connect(this, [this] { ShowTime(); });
  // Rows go back to a pool and are used again, so the connection is held only while the row is
  // enabled.
  WhenDisabled([this] { Localization::LanguageChanged().Disconnect(this); });
}

void MessageRow::SetData(const ClanMessage& message) {
  data_ = message;
  Portrait->SetData(message.Avatar, message.Location, message.UserRole);
  DisplayName->SetText(message.DisplayName);
  ShowTime();
  // A row without a text widget is complete here, and its bubble_ isn't touched.
  if (!message_) return;
  message_->SetText(message.Text);
  bubble_->SetColor(message.UserId == MyUserId() ? OwnBubbleColor : Colors::White);
}

void MessageRow::ShowTime() {
  // The offset is added only for display: 23:30 with an offset of two hours shows 01:30 of the
  // next day, while data_ keeps the original time.
  const MessageTime shown =
      FormatMessageTime(data_.CreatedAt + data_.CreatedAt.LocalOffset(), Localization::Language());
  Date->SetText(shown.Date);
  Time->SetText(shown.Time);
}

void SystemMessageRow::SetData(const ClanMessage& message) {
  // The role is lowered in a copy, so the portrait shows a plain member. The type stays, as the
  // tab reads it from the row's data to find the pool.
  ClanMessage uncrowned = message;
  uncrowned.UserRole = ClanMemberRole::Member;
  MessageRow::SetData(uncrowned);

  const EventLook look = LookOf(message.Type);
  event_->SetTerm(look.Term);
  messageTypeIcon_->SetSprite(Sprite::Named(look.Icon));
  messageTypeIcon_->SetColor(look.IconColor);
  DisplayName->SetColor(look.NameColor);
}

}  // namespace Crownspire::Clans::Ui
