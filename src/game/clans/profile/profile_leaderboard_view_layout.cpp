/*
 * Lays out the window of a clan from the board, from its summary down to the minimum and the join
 * button. It binds the widgets the rest of the view works with, so it must run before Awake, which
 * connects to the list, and before SetData.
 */
#include "engine/kit/kit.h"
#include "game/clans/profile/profile_leaderboard_view.h"
#include "game/clans/widgets/button_animation.h"
#include "game/clans/widgets/clan_list_row.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire::Clans::Ui {

using namespace Kit;

void ProfileLeaderboardView::Layout(Node root) {
  const Node minimum = Column(
      {
          Label("clans.min_crowns", Styles::Quiet),
          Row({Icon("icons/crown", 56), Value(Styles::Heading).Name("MinPrestige").Bind(minPrestigeText_)},
              Sizes::SmallGap)
              .Justify(Align::Center),
      },
      0);
  const Node join = ActionButton("Join", "icons/login", "clans.join", Colors::Green).Bind(joinButton_);
  // close_ is handed to the frame during layout, so it has to be set by then; the constructor sees
  // to that.
  WindowFrame(root, Label("clans.profile.title", Styles::Title), close_,
              {
                  Make<ClanSummary>("Summary").Bind(summary_),
                  Row({Value({40, Colors::Violet}).Name("Motto").Wrap().Grow().Bind(mottoText_)})
                      .Padding(Sizes::Margin, Sizes::SmallGap),
                  RowList("Members").Bind(scroller_),
                  Row({minimum.Grow(), join.Grow().OnClick([this] { JoinToGroup(); })}),
              });
}

}  // namespace Crownspire::Clans::Ui
