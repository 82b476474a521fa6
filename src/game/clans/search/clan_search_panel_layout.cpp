/*
 * Builds the search panel, from the invitation down to the buttons for creating and joining, and
 * then its two popups. The click handlers lead into the methods that run the search, and the bound
 * widgets are the ones SetState switches. Layout must therefore come before Awake, which connects
 * the list and the code field and sets the first state.
 */
#include "engine/kit/kit.h"
#include "game/clans/search/clan_search_panel.h"
#include "game/clans/widgets/button_animation.h"
#include "game/clans/widgets/clan_list_row.h"
#include "game/clans/window/clans_window.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire::Clans::Ui {

using namespace Kit;

void ClanSearchPanel::Layout(Node root) {
  const Node invitation = Card({
      Thumbnail("icons/clan", 150),
      Paragraph("clans.search.invitation").AlignText(TextAlign::Left).Grow(),
  });
  // The header shares a group with the list, so hiding the group hides both, and the header's term
  // matters only while there are results.
  const Node list = Column({
      Value(Styles::Quiet).Name("ResultsHeader").Bind(resultsHeader_),
      RowList("Results").Bind(scroller_),
  });
  // The list and the notices share one area instead of being stacked, which works because SetState
  // shows no more than one at a time. The error notice's term is a starting value that Search
  // replaces with one for the actual failure.
  const Node results = Node().Grow().Add({
      list.Stretch().Bind(scrollerGroup_),
      Notice("icons/map", "clans.search.no_clans").Name("NoGroupsText").Bind(noGroupsText_),
      Notice("icons/map", "clans.search.not_found").Name("NotFoundText").Bind(notFoundText_),
      Notice("icons/warning", "clans.error").Name("InternetErrorText").Bind(internetErrorText_),
  });
  // Only the refresh button is bound, as SetState disables it during a search. The other stays
  // active, and FindByCode itself returns early while loading.
  const Node searches = Row({
      ActionButton("Refresh", "icons/replay", "clans.search.refresh", Colors::Blue)
          .Grow()
          .Bind(refreshButton_)
          .OnClick([this] { UpdateRandomGroups(); }),
      ActionButton("ByCode", "icons/search", "clans.search.by_code", Colors::Blue).Grow().OnClick([this] {
        ShowCodePopup();
      }),
  });
  // Join is bound because it follows the selection: Awake and each new search switch it off, and
  // choosing a clan with room that is not disabled switches it on.
  const Node choices = Row({
      ActionButton("NewClan", "icons/plus", "clans.search.create", Colors::Violet).Grow().OnClick([] {
        ClansWindow::Instance()->ShowCreateGroup();
      }),
      ActionButton("Join", "icons/login", "clans.join", Colors::Green).Grow().Bind(joinButton_).OnClick([this] {
        JoinToGroup();
      }),
  });
  root.Column({invitation, searches, results, choices}).Gap(Sizes::Margin);
  // The popups cannot wait until they are first opened, since Awake already connects to the code
  // field made there.
  LayoutPopups();
}

void ClanSearchPanel::LayoutPopups() {
  // CodeLength caps the field at the same 5 characters that OnCodeChanged demands, so a longer
  // code cannot be typed.
  findByCodePopup_ =
      ClansWindow::Instance()->AddPopup("FindByCodePopup", "clans.search.code_title",
                                        {
                                            Paragraph("clans.search.code_hint", Styles::Quiet),
                                            Field("CodeInput", "clans.code", CodeLength).Bind(codeInput_),
                                            ActionButton("Find", "icons/search", "clans.search.find", Colors::Green)
                                                .Bind(findByCodeButton_)
                                                .OnClick([this] { FindByCode(); }),
                                        });
  // The number stays unset until ShowNeedPrestigePopup writes it, just before showing the popup.
  // The button's handler reads needPrestigePopup_ when tapped, by which time this assignment is
  // done.
  needPrestigePopup_ = ClansWindow::Instance()->AddPopup(
      "NeedPrestigePopup", "clans.search.need_crowns_title",
      {
          Paragraph("clans.search.need_crowns"),
          Row({Icon("icons/crown", 128), Value({84, Colors::Ink}).Name("Prestige").Bind(prestigeValueText_)})
              .Justify(Align::Center),
          TextButton("Ok", "common.ok", Colors::Blue).OnClick([this] { needPrestigePopup_->Hide(); }),
      });
}

}  // namespace Crownspire::Clans::Ui
