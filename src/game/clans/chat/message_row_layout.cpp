/*
 * Builds the node trees of the two kinds of chat row: a white bubble beside a portrait, and a dark
 * pill for clan events. Both bind the inherited Portrait, DisplayName, Date and Time, so code that
 * fills those fields can serve either row. The rest is bound by one layout alone: the bubble and
 * message text by the first, the icon and event text by the second.
 */
#include "engine/kit/kit.h"
#include "game/clans/chat/message_row.h"

namespace Crownspire::Clans::Ui {

using namespace Kit;

void MessageRow::Layout(Node root) {
  constexpr TextStyle Stamp{30, Colors::Quiet};
  const Node heading = Row(
      {
          Value({34, Colors::Blue}).Name("Name").AlignText(TextAlign::Left).Grow().Bind(DisplayName),
          Value(Stamp).Name("Date").Bind(Date),
          Value(Stamp).Name("Time").Bind(Time),
      },
      Sizes::SmallGap);
  const Node bubble =
      Column({heading, Value(Styles::Body).Name("Message").AlignText(TextAlign::Left).Wrap().Bind(message_)}, 4)
          .Padding(28, 20)
          .Fill(Colors::White, Sizes::CardRadius)
          .Lip(Colors::Shade, 6)
          .Bind(bubble_);
  root.Row({Make<MemberPortrait>("Portrait", 104.0f).Offset(0, -16).Bind(Portrait), bubble.Grow()})
      .Gap(Sizes::Margin)
      .AlignItems(Align::Start);
}

// This hides the base Layout and doesn't call it, so bubble_ and message_ get no node in a system
// row.
void SystemMessageRow::Layout(Node root) {
  constexpr TextStyle Stamp{30, Colors::Shade};
  const Node pill = Row(
      {
          Make<MemberPortrait>("Portrait", 76.0f).Bind(Portrait),
          Icon("", 44).Bind(messageTypeIcon_),
          Column({Value({34, Colors::White}).Name("Name").Bind(DisplayName), Value(Stamp).Name("Event").Bind(event_)},
                 0)
              .AlignItems(Align::Start)
              .Grow(),
          Column({Value(Stamp).Name("Time").Bind(Time), Value(Stamp).Name("Date").Bind(Date)}, 0)
              .AlignItems(Align::End),
      },
      20);
  root.Row({pill.Padding({20, 12, 40, 12}).Fill(Colors::Ink.WithAlpha(0.8f), Sizes::Round).Grow()}).Padding(110, 0);
}

}  // namespace Crownspire::Clans::Ui
