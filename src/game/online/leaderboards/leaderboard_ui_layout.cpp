/*
 * Builds the widget trees of both row types and of the window. Each Bind ties a widget to the
 * member through which the logic later fills, shows or hides it, so Layout must come before SetRow
 * and before the window's Awake, which uses those members. Parts that exclude each other are all
 * built here, and the window's state and data decide which of them show.
 */
#include "engine/kit/kit.h"
#include "game/online/leaderboards/leaderboard_ui.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire::UI::LocationTabs {
namespace {

using namespace Kit;

constexpr float RowGap = 20;
constexpr TextStyle RowText{42, Colors::Ink};
// Two lines of a row's text.
constexpr float NameHeight = LinesHeight(RowText.Size, 2) + 6;

Node Tooltip(std::string name, std::string_view icon, Node text) {
  return Row({Icon(icon, 64), text}, Sizes::SmallGap).Name(std::move(name)).Justify(Align::Center).Height(72);
}

}  // namespace

// The fills and empty pictures are only starting values, as Show sets colours and sprites for each
// record. It also leaves just one of the crown and the tower active.
void LeaderboardRow::Layout(Node root) {
  const Node place = Row({Value({38, Colors::Ink}).Name("Place").Grow().Bind(placeText_)});
  root.Row({
               place.Size(124, 84).Fill(Colors::White, Sizes::Round).Bind(medal_),
               Icon("", 104).Name("Avatar").Bind(avatarImage_),
               Kit::Picture("").Name("Flag").Size(64, 48).Bind(flagImage_),
               // A clan's name may be twice as long as a player's: it takes a second line before it shrinks.
               Value(RowText).Name("Name").AlignText(TextAlign::Left).Wrap().Height(NameHeight).Grow().Bind(nameText_),
               Value(RowText).Name("Score").Bind(scoreText_),
               Icon("icons/crown", 64).Bind(crownIcon_),
               Icon("icons/tower", 64).Bind(towerIcon_),
           })
      .Gap(16)
      .Padding({.Left = 20, .Right = 28})
      .Height(Height)
      .Fill(Colors::White, Sizes::CardRadius)
      .Lip(Colors::Shade, 8)
      .Bind(background_);
}

void ClanLeaderboardRow::Layout(Node root) {
  // Layout isn't virtual, so the common row is built by an explicit call. The player's own clan
  // row gets the tap handler too, but has no id to open.
  LeaderboardRow::Layout(root);
  root.OnClick([this] { ShowClanInfo(); });
}

void LeaderboardUi::Layout(Node root) {
  // The names go by position, so they must keep the order in which tabs_ is initialised: Prestige,
  // Tower, Clans. They are references, so each Bind reaches the member itself.
  auto& [prestige, tower, clans] = tabs_;
  const auto tabButton = [this](BoardTab& tab, std::string name, std::string_view term) {
    return TabButton(std::move(name), term).Bind(tab.Button).OnClick([this, &tab] { OnTabPressed(tab.Board); });
  };
  const Node tabs =
      Row({tabButton(prestige, "PrestigeTab", "leaderboard.prestige"),
           tabButton(tower, "TowerTab", "leaderboard.tower"), tabButton(clans, "ClansTab", "leaderboard.clans")},
          Sizes::SmallGap);

  // SetBoardShown picks the tooltip and the own row that fit the board. UpdateTooltips writes the
  // first two tooltips, while the clans' hint is a fixed term.
  const Node board = Column({
      Tooltip("PrestigeTooltip", "icons/crown", Value(Styles::Quiet).Bind(prestigeText_)).Bind(prestige.Tooltip),
      Tooltip("TowersTooltip", "icons/calendar", Value(Styles::Quiet).Bind(towersText_)).Bind(tower.Tooltip),
      Tooltip("ClansTooltip", "icons/clan", Label("leaderboard.clans_hint", Styles::Quiet)).Bind(clans.Tooltip),
      Node().Grow().Add({
          Make<ScrollOptimizer>("Rows", LeaderboardRow::Height, RowGap, 0.0f).Stretch().Bind(scroller_),
          Notice("icons/trophy", "leaderboard.empty").Name("Empty").Bind(emptyNotice_),
      }),
      Column({
                 Node().Height(6).Fill(Colors::Shade, Sizes::Round),
                 Make<LeaderboardRow>("MeRow").Bind(meRow_),
                 Make<ClanLeaderboardRow>("MyClanRow").Bind(myClanRow_),
             })
          .Bind(mePanel_),
  });

  const Node retry = TextButton("Retry", "common.retry", Colors::Blue).Width(440).OnClick([this] { Retry(); });
  WindowFrame(root, Label("leaderboard.title", Styles::Title), close_,
              {
                  tabs,
                  Node().Grow().Add({
                      board.Name("Board").Stretch().Bind(mainPanel_),
                      Waiting().Name("Waiting").Bind(loadingSpinner_),
                      Notice("icons/warning", "leaderboard.error", {retry}).Name("Error").Bind(errorPanel_),
                  }),
              });
}

}  // namespace Crownspire::UI::LocationTabs
