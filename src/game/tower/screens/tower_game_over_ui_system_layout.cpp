/*
 * Builds the game-over panel as one tree of nodes and ties it to the screen's object in two ways:
 * Bind links widgets to the fields that the rest of the class works with, and OnClick sends taps
 * to its public methods. Small helpers give buttons of one kind the same shape, and Layout then
 * anchors the finished pieces to the edges of the panel. The panel and both booster offers start
 * hidden, so showing them is left to the class's other code.
 */
#include "engine/kit/kit.h"
#include "game/tower/screens/tower_game_over_ui_system.h"
#include "game/ui/sharing/share_button.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;
using Enums::Currency;

constexpr float TileWidth = 220;
// The continue button takes this height too, and UpperRow is derived from it, so a change here
// keeps the bottom row even and moves all that stands above it.
constexpr float TileHeight = 184;
constexpr float OfferWidth = 390;
/// The second row of buttons, and the prompt between them, stand this far up.
constexpr float UpperRow = 2 * Sizes::Margin + TileHeight;

// Takes `field` by reference, so that Bind works on the screen's own member and not on a copy.
Node Amount(std::string name, Currency currency, Ref<CurrencyGroup>& field) {
  return Make<CurrencyGroup>(std::move(name), currency, Styles::Button).Bind(field);
}

/// A button with a picture above a word or an amount.
Node Tile(std::string name, Color color, std::string_view icon, Node caption) {
  return PushButton(std::move(name), color, {Column({Icon(icon, 92), caption}, 0).Grow()}).Size(TileWidth, TileHeight);
}

/// A booster that folds out: its picture and name, above what it gives and what it costs.
Node Offer(std::string name, std::string_view icon, std::string_view term, Nodes figures) {
  const Node title = Row({Icon(icon, 84), Label(term, Styles::ButtonSmall).Wrap().Grow()}, Sizes::SmallGap);
  // The figures follow the title in the order given, so callers list the gain before the price.
  // The RollingTween is added here because the fields that the two offers bind to are of that
  // type.
  return PushButton(std::move(name), Colors::Green, {Column({title}, 4).Add(figures).Grow()})
      .Size(OfferWidth, 250)
      .With<RollingTween>()
      .Hidden();
}

}  // namespace

// The click handlers capture `this`, so the tree must not outlive the screen's object.
void TowerGameOverUiSystem::Layout(Node root) {
  const Node tip = Card({Icon("tutorial/guide", 130),
                         Value(Styles::Body).Name("TipText").Bind(tipText_).Wrap().AlignText(TextAlign::Left).Grow()});
  const Node prompt =
      Pill({Icon("icons/replay", 56), Label("TowerScreen/restart", Styles::Light)}).Height(Sizes::Touch);
  const Node back = Tile("Back_Button", Colors::Blue, "icons/build", Label("TowerScreen/city", Styles::ButtonSmall));
  const Node resume = PushButton("Checkpoint_Button", Colors::Orange,
                                 {Column({Label("TowerScreen/continue", {54, Colors::White, Styles::Button.Outline, 3}),
                                          Amount("ContinuePrice", Currency::Gems, continuePrice_)},
                                         0)});
  const Node boosters =
      Tile("Boosters", Colors::Violet, "icons/lightning", Label("TowerScreen/boosters", Styles::ButtonSmall));
  const Node offers = Column({
      Offer("MoneyRain", "icons/money_rain", "TowerScreen/money_rain",
            {Amount("MoneyRainBonus", Currency::Coins, moneyRainBonus_),
             Amount("MoneyRainPrice", Currency::Gems, moneyRainPrice_)})
          .Bind(moneyRainButton_)
          .OnClick([this] { UseMoneyRain(); }),
      Offer("X2Booster", "icons/x2", "TowerScreen/x2_booster",
            {Label("TowerScreen/x2_duration", Styles::ButtonSmall),
             Amount("X2BoosterPrice", Currency::Gems, x2BoosterPrice_),
             Value(Styles::Button).Name("X2TimeLeft").Bind(x2TimeLeftText_)})
          .Bind(x2BoosterButton_)
          .OnClick([this] { UseX2Booster(); }),
  });
  // This column shares the bottom left corner with the way back, as the offers share the bottom
  // right one with the boosters tile. AbovePrompt lifts both columns clear of those tiles.
  const Node extras = Column({
      Tile("VideoAdButton", Colors::Green, "icons/video", Amount("VideoAdPrice", Currency::Gems, videoAdPrice_))
          .Bind(videoAdButton_)
          .OnClick([this] { ShowVideoAd(); }),
      ShareButton::ForTower(Tile("Share", Colors::Blue, "icons/share", Label("TowerScreen/share", Styles::ButtonSmall)),
                            root)
          .Bind(shareButton_),
  });

  // The tutorial lifts single controls onto a screen of its own, so each is anchored by itself.
  constexpr Insets AbovePrompt{.Left = Sizes::Margin, .Bottom = UpperRow + 136, .Right = Sizes::Margin};
  const Node panel = Node("GameOver").Stretch().Bind(mainGroup_).Hidden();
  // The tip and the prompt pass input on, so a tap on either still counts as a tap elsewhere,
  // which replays the game.
  root.Stretch().Add({panel.Add({
      tip.Name("Tip").Bind(tipGroup_).Dock(At::Top).Margin({.Left = 64, .Right = 64, .Top = 470}).PassInput(),
      prompt.Name("Restart_Text")
          .Tint(Colors::Ink.WithAlpha(0.85f))
          .Anchor(At::Bottom)
          .Margin({.Bottom = UpperRow})
          .PassInput(),
      back.Add({Make<CountBadge>("WaitingCount").Bind(backCountPanel_)})
          .Anchor(At::BottomLeft)
          .Margin(Sizes::Margin)
          .OnClick([this] { BackToCity(); }),
      resume.Size(500, TileHeight).Bind(continueButton_).Anchor(At::Bottom).Margin(Sizes::Margin).OnClick([this] {
        ContinueGame();
      }),
      boosters.Anchor(At::BottomRight).Margin(Sizes::Margin).OnClick([this] { ToogleBoosters(); }),
      extras.Gap(2 * Sizes::Gap).Anchor(At::BottomLeft).Margin(AbovePrompt),
      offers.Anchor(At::BottomRight).Margin(AbovePrompt),
  })});
}

}  // namespace Crownspire::UI
