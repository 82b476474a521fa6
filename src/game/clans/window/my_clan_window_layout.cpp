/*
 * Builds the tab buttons and their pages and records each pair in `pages_`, from which the window
 * later switches tabs.
 */
#include "engine/kit/kit.h"
#include "game/clans/challenge/clan_challenge_tab.h"
#include "game/clans/chat/clan_messages_tab.h"
#include "game/clans/members/clan_users_tab.h"
#include "game/clans/profile/clan_profile_tab.h"
#include "game/clans/window/my_clan_window.h"
#include "game/ui/widgets/count_badge.h"

namespace Crownspire::Clans::Ui {

using namespace Kit;

void MyClanWindow::Layout(Node root) {
  const Node buttons = Row({}, Sizes::SmallGap);
  const Node contents = Node().Grow();
  // Does all that a new tab needs: the button goes into the button row, the page goes hidden into
  // the shared area, and both are recorded under the state. It returns the button so that a badge
  // can be put on it.
  const auto addPage = [&](States state, std::string name, std::string_view term, Node content) {
    const Node button = TabButton(std::move(name), term).OnClick([this, state] { OnTabPressed(state); }).In(buttons);
    pages_.push_back({state, &button.Get<Tab>(), &content.Stretch().Hidden().In(contents).Object()});
    return button;
  };
  // The badges keep clear of the next tab, which is drawn above them.
  addPage(States::Messages, "MessagesBtn", "clans.tab.chat", Make<ClanMessagesTab>("MessagesTab"))
      .Add({Make<UI::CountBadge>("UnreadMessages").Offset(-16, 8).Bind(unreadMessages_)});
  // The order of these calls is the order of the buttons. The stored tab number doesn't depend on
  // it, as pages are found by their state.
  addPage(States::Users, "UsersBtn", "clans.tab.members", Make<ClanUsersTab>("UsersTab"));
  addPage(States::Profile, "ProfileBtn", "clans.tab.profile", Make<ClanProfileTab>("ClanProfileTab"));
  addPage(States::Challenge, "ChallengeBtn", "clans.tab.challenge", Make<ClanChallengeTab>("ChallengeTab"))
      .Add({Badge("!").Name("ChallengeIcon").Offset(8, 24).Bind(challengeIcon_)});
  root.Column({buttons, contents}).Gap(Sizes::Gap);
}

}  // namespace Crownspire::Clans::Ui
