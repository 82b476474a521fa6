/*
 * Builds the widgets shown over a running game and binds them to the fields that the event
 * handlers update. The displays sit in a stretched group that lets taps through to the game, while
 * the undo button stands outside it and takes its own. Most parts start hidden and wait for an
 * event to show them.
 */
#include "engine/kit/kit.h"
#include "game/city_screen/hud/current_balance_panel.h"
#include "game/tower/screens/tower_play_ui_system.h"

namespace Crownspire::UI {

using namespace Kit;
using Enums::Currency;

void TowerPlayUiSystem::Layout(Node root) {
  const Node balances = Row({Make<CurrentBalancePanel>("Coins", Currency::Coins), Spacer(),
                             Make<CurrentBalancePanel>("Gems", Currency::Gems)});
  // This group and the streak start both inactive and fully transparent, so the first coins or the
  // first streak fade in and don't pop up.
  const Node earned = Make<CurrencyGroup>("LastScore", Currency::Coins, Styles::Outlined).Bind(lastScoreCurrency_);
  // The height starts at "0" because GetScore returns this label's text, which must read as a
  // number before the first block lands.
  const Node score = Column({Value(Styles::Huge, "0").Name("TowerHeight").Bind(towerHeightText_),
                             Value(Styles::Outlined, "0").Name("BestScore").Bind(bestScoreText_).Hidden()},
                            0);
  const Node streak = Row({Value(Styles::Display).Name("StreakType").Bind(streakTypeText_),
                           Value(Styles::Display).Name("StreakCount").Bind(streakCountText_)});
  const Node undo = PushButton(
      "Undo_Button", Colors::Blue,
      {Icon("icons/undo", 64), Column({Label("TowerScreen/undo", Styles::Button),
                                       Make<CurrencyGroup>("UndoCost", Currency::Gems, Styles::Button).Bind(undoCost_)},
                                      0)});

  // The earned coins and the x2 sign share these insets in opposite top corners, so they stay on
  // one line below the balances.
  constexpr Insets BelowBalances{.Left = Sizes::Margin + 8, .Right = Sizes::Margin, .Top = 150};
  root.Stretch().Add({
      // A tap on any of these drops the block like a tap anywhere else.
      Node().Stretch().PassInput().Add({
          balances.Name("Balances").Bind(currencyPanel_).Dock(At::Top).Margin(40).Hidden(),
          earned.Alpha(0).Bind(lastScoreGroup_).Anchor(At::TopLeft).Margin(BelowBalances).Hidden(),
          Icon("icons/x2", 110).Name("Booster2X").Bind(Booster2X).Anchor(At::TopRight).Margin(BelowBalances).Hidden(),
          score.Anchor(At::Top).Margin({.Top = 150}),
          streak.Name("Streak").Alpha(0).Bind(streakGroup_).Anchor(At::Top).Margin({.Top = 420}).Hidden(),
      }),
      undo.Height(164).Bind(undoBtn_).Anchor(At::BottomLeft).Margin(Sizes::Margin).Hidden().OnClick([this] {
        UndoBlock();
      }),
  });
}

}  // namespace Crownspire::UI
