/*
 * Lays out the members tab as a column of captions, the scrolling list and the action buttons, and
 * builds a confirmation dialog for each action. A click leads through Ask to the dialog, and the
 * dialog's confirmation runs the matching member function.
 */
#include "engine/kit/kit.h"
#include "game/clans/members/clan_users_tab.h"
#include "game/clans/widgets/button_animation.h"
#include "game/clans/widgets/clan_list_row.h"
#include "game/clans/window/clans_window.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire::Clans::Ui {

using namespace Kit;

void ClanUsersTab::Layout(Node root) {
  // The action is captured by reference and used on later clicks, so it must be a field of the tab
  // and never a local.
  const auto asking = [this](RoleAction& action, Node button, std::string_view titleTerm, std::string_view textTerm,
                             void (ClanUsersTab::*act)()) {
    // The dialog takes its name and face colour from its button, so a button named Kick gives
    // "KickPopup". MemberName is bound here and filled by Ask just before showing.
    action.Popup = ClansWindow::Instance()->AddConfirmation(
        button.Object().Name() + "Popup", titleTerm,
        {Value({58, Colors::Blue}).Name("Name").Bind(action.MemberName), Paragraph(textTerm)},
        button.Get<Button>().FaceColor, [this, act] { (this->*act)(); });
    return button.Grow().Bind(action.Trigger).OnClick([this, &action] { Ask(action); });
  };
  // Promote and demote are both laid out, but UpdateButtons never shows them together.
  const Node actions = Row({
      asking(kick_, ActionButton("Kick", "icons/close", "clans.members.kick", Colors::Red), "clans.members.kick_title",
             "clans.members.kick_text", &ClanUsersTab::KickSelectedUser),
      asking(promote_, ActionButton("Promote", "icons/arrow_up", "clans.members.promote", Colors::Green),
             "clans.members.promote_title", "clans.members.promote_text", &ClanUsersTab::PromoteSelectedUser),
      asking(demote_, ActionButton("Demote", "icons/arrow_down", "clans.members.demote", Colors::Orange),
             "clans.members.demote_title", "clans.members.demote_text", &ClanUsersTab::DemoteSelectedUser),
  });
  const Node captions =
      Row({Label("clans.tab.members", Styles::Quiet), Spacer(), Label("clans.members.week", Styles::Quiet)});
  // Binding the whole row to actions_ lets UpdateButtons hide all the buttons at once.
  root.Column({captions.Padding(28, 0), RowList("Members").Bind(scroller_), actions.Bind(actions_)}).Gap(Sizes::Gap);
}

}  // namespace Crownspire::Clans::Ui
