/*
 * Builds the two columns of buttons at the city screen's edges, below the header. Quests, free
 * wonders and clans have fixed slots, while the gift, the workers and the video offer get slots
 * that start hidden and are handed to a SideSlide. LocationSideButtons then moves those three, so
 * Layout has to fill the slides before the first Reset.
 */
#include "engine/kit/kit.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/side_buttons/location_side_buttons.h"
#include "game/city_screen/side_buttons/side_buttons.h"
#include "game/progression/quests/quests_count_panel.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;
using Side = SideSlide::Side;

constexpr Insets BelowHeader{.Top = 284};

/// A button with the margins on both of its sides, so that one width takes it wholly off the screen.
Node Slot(Node button) {
  return Node().Size(SideButtonSize + 2 * Sizes::Margin, SideButtonSize).Add({button});
}

Node SlidingSlot(Node button, SideSlide& slide, Side side) {
  const Node slot = Slot(button).Hidden();
  // The slide moves the whole slot and not just the button, and side names the edge it belongs to.
  // It has to match the column that the slot is put in.
  slide = SideSlide(slot, side);
  return slot;
}

}  // namespace

void LocationSideButtons::Layout(Node root) {
  const Node quests = IconButton("QuestsButton", "icons/quest", Colors::Violet, SideButtonSize).OnClick([] {
    LocationUiSystem::Instance()->ShowQuestsPanel();
  });
  quests.Add({Make<QuestsCountPanel>("QuestsCount")});
  const Node gift =
      IconButton("GiftButton", "icons/gift", Colors::Orange, SideButtonSize).OnClick([this] { GiftClick(); });
  const Node workers = IconButton("WorkersButton", "icons/worker", Colors::Violet, SideButtonSize).OnClick([] {
    LocationUiSystem::Instance()->ShowWorkersPanel();
  });
  // Both references are bound to the same badge: one switches it on and off, the other writes its
  // text. It starts hidden until CheckClans has an answer.
  const Node clans = Make<ClansSideButton>("Clans").Add(
      {Badge().Name("ClansBadge").Bind(clanChallengeIcon_).Bind(clanChallengeIconText_).Hidden()});

  const Node left = Column({Slot(quests), Slot(Make<FreeWondersSideButton>("FreeWonders")),
                            SlidingSlot(gift, dailyGiftButton_, Side::Left)});
  const Node right = Column({Slot(clans), SlidingSlot(workers, workersButton_, Side::Right),
                             SlidingSlot(Make<X2GuySideButton>("X2Guy"), videoAdButton_, Side::Right)});
  // The columns are bound separately from the root, so that they can be hidden while the component
  // stays active and keeps listening.
  root.Stretch().Add({left.Anchor(At::TopLeft).Margin(BelowHeader).Bind(LeftColumn),
                      right.Anchor(At::TopRight).Margin(BelowHeader).Bind(RightColumn)});
}

}  // namespace Crownspire::UI
