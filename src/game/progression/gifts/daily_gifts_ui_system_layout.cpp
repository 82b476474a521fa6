/*
 * Builds the calendar screen and binds its widgets to the fields that the screen's other methods
 * switch and fill, so it has to run before any of them. The grid gets one button for each gift in
 * the shipped list, in the list's order, and that order is what lets a day number serve as an
 * index. The open button in the status card goes through the same cell button as a tap on the
 * calendar, so both ways of opening a gift share one path.
 */
#include "engine/kit/kit.h"
#include "game/progression/gifts/daily_gift_button.h"
#include "game/progression/gifts/daily_gifts_service.h"
#include "game/progression/gifts/daily_gifts_ui_system.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/widgets/auto_hide.h"

namespace Crownspire::UI {

using namespace Kit;

// Appends to buttons_ without clearing it, so it is meant to run once for a screen; a second run
// would leave the new cells behind the old ones and break the lookup by day.
Node DailyGiftsUiSystem::GenerateGrid() {
  constexpr float Gap = 16;
  const std::vector<Store::DailyGift>& gifts = Store::DailyGiftsList::Shipped().Gifts;
  const Node grid = Column({}, Gap).Name("Calendar").Padding(0, Gap);
  for (int index = 0; index < std::ssize(gifts); ++index) {
    // A new row starts at index 0, 4, 8 and so on. It must be in the grid before the cell is made,
    // because the cell goes into the grid's last child: day 6 has index 5, 5 % 4 is 1, so it joins
    // the row begun at index 4.
    if (index % ColumnsCount == 0) grid.Add({Row({}, Gap).Justify(Align::Center)});
    const int day = index + 1;
    // The new empty Ref is bound to this cell, which puts the cell of day d at buttons_[d - 1].
    Make<DailyGiftButton>("Day" + std::to_string(day), day, gifts[index])
        .Bind(buttons_.emplace_back())
        .In(*grid.Object().Children().back());
  }
  return grid;
}

void DailyGiftsUiSystem::Layout(Node root) {
  // Two bindings belong to the countdown: the text here, which changes with the time, and the
  // whole row below, which is shown or hidden.
  const Node countdown =
      Row({Icon("icons/clock", 84), Value(Styles::Heading).Bind(timeToNextBonusText_)}).Justify(Align::Center);
  const Node error = Row({
      Icon("icons/warning", 96),
      Value({36, Colors::Red}).Wrap().AlignText(TextAlign::Left).Grow().Bind(errorText_),
  });
  // The lines share one card and take turns in it. ShowError doesn't hide the others, so the error
  // row has a white fill of its own to cover them.
  const Node status = Card({
      countdown.Name("Countdown").Stretch().Bind(timeToNextBonusPanel_),
      Row({
              Paragraph("GiftsScreen/ready", Styles::Heading).AlignText(TextAlign::Left).Grow(),
              TextButton("OpenGift", "GiftsScreen/open", Colors::Green).OnClick([this] {
                // The day is asked for at the tap and not at the build, since the calendar moves
                // on while the screen lives. Days count from 1, hence the - 1 below.
                const int today = Store::DailyGiftsService::Instance()->CurrentDay();
                buttons_[today - 1]->ActivateGift();
              }),
          })
          .Name("GiftReady")
          .Stretch()
          .Padding(Sizes::Margin, 0)
          .Bind(needInternetText_),
      Row({Spinner(56), Paragraph("GiftsScreen/waiting").AlignText(TextAlign::Left).Grow()})
          .Name("GiftWaiting")
          .Stretch()
          .Padding(Sizes::Margin, 0)
          .Hidden()
          .Bind(waitingText_),
      error.Name("GiftError")
          .Stretch()
          .Padding(Sizes::Margin, 0)
          .Fill(Colors::White, Sizes::CardRadius)
          .Bind(errorGroup_),
  });

  // The scrolled grid takes the height that is left over and the status card has a fixed one, so
  // the status stays in view however many days the list has.
  PageFrame(root, "GiftsScreen/title",
            Buttons::ScreenChangeButton::On(BackButton(), Enums::MenuScreens::Locations, Enums::Direction::Left),
            {
                Paragraph("GiftsScreen/hint", Styles::Quiet),
                Scroll(GenerateGrid()).Grow(),
                status.Height(150),
            });
  // In the style of the other hints, and gone again by itself.
  root.Add({Row({Icon("icons/clock", 64),
                 Value({34, Colors::Ink}).Wrap().AlignText(TextAlign::Left).Grow().Bind(notYetText_)},
                Sizes::Gap)
                .Name("NotYet")
                .Pivot(At::Bottom)
                .Width(NotYetWidth)
                .Padding(Sizes::Margin, 20)
                .Fill(Colors::White, Sizes::CardRadius)
                .Lip(Colors::Shade, 8)
                .PassInput()
                .With<AutoHide>(3.0f)
                .Bind(notYet_)
                .Hidden()});
  // It reads the calendar whenever it appears, which must not happen before the save is loaded.
  root.Hidden();
}

}  // namespace Crownspire::UI
