/*
 * Lays out the scrolling messages with the notice for an empty chat in the same area and the line
 * to write in below, and prepares the two pools of rows.
 */
#include "engine/kit/kit.h"
#include "game/clans/chat/clan_messages_tab.h"
#include "game/clans/chat/message_row.h"

namespace Crownspire::Clans::Ui {

using namespace Kit;

void ClanMessagesTab::Layout(Node root) {
  // Both templates must be set before the first message is shown, as PoolFor picks a pool by the
  // message's type.
  messageRows_.SetTemplate([]() -> GameObject& { return Make<MessageRow>("MessageRow"); });
  systemMessageRows_.SetTemplate([]() -> GameObject& { return Make<SystemMessageRow>("SystemMessageRow"); });

  const Node messages = Node().Grow().Add({
      Scroll(Column({}).Name("Messages").Padding(0, Sizes::SmallGap)).Stretch().Bind(scrollRect_),
      Notice("icons/friends", "clans.chat.empty").Name("NoMessagesText").Bind(noMessagesText_),
  });
  // This only looks like a text field: its label is fixed, and a click anywhere on it opens the
  // keyboard.
  const Node write = Row({
                             Label("clans.chat.write", {40, Colors::Grey}).AlignText(TextAlign::Left).Grow(),
                             Icon("icons/send", 60).Tint(Colors::Blue),
                         })
                         .Name("WriteMessage")
                         .Height(Sizes::ButtonHeight)
                         .Padding(40, 0)
                         .Fill(Colors::White, Sizes::Round)
                         .Lip(Colors::Shade, 8)
                         .OnClick([this] { CallKeyboard(); });
  root.Column({messages, write}).Gap(Sizes::Gap);
}

}  // namespace Crownspire::Clans::Ui
