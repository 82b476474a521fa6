#include "engine/kit/kit.h"
#include "game/tower/screens/tower_play_ui_system.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;
using Enums::Currency;

constexpr float BalanceWidth = 320;
constexpr float BalanceHeight = 96;

/// A pill whose icon sticks out of its left end.
Node Balance(std::string name, std::string_view icon, Ref<Text>& count) {
  return Pill({Value(Styles::Light).Bind(count), Icon(icon, BalanceHeight).Anchor(At::Left).Offset(-12, 0)})
      .Name(std::move(name))
      .Padding({.Left = 88, .Right = 24})
      .Width(BalanceWidth);
}

}  // namespace

void TowerPlayUiSystem::Layout(Node root) {
  const Node balances =
      Row({Balance("Coins", "icons/coin", coinsText_), Spacer(), Balance("Gems", "icons/gem", gemsText_)});
  const Node earned = Make<CurrencyGroup>("LastScore", Currency::Coins, Styles::Outlined).Bind(lastScoreCurrency_);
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

  constexpr Insets BelowBalances{.Left = Sizes::Margin + 8, .Right = Sizes::Margin, .Top = 150};
  root.Stretch().Add({
      // A tap on any of these drops the block like a tap anywhere else.
      Node().Stretch().PassInput().Add({
          balances.Name("Balances").Bind(currencyPanel_).Height(BalanceHeight).Dock(At::Top).Margin(40).Hidden(),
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
