/*
 * Builds the profile tab from three cards: the player, a grid of four figures, and the friends.
 * Each builder binds the nodes that the tab's logic later fills or switches, so Layout has to run
 * before OnEnable, which uses those references unchecked. The friends card stacks all its states
 * in one place and leaves it to SetState to show the right one. Clicks go to the tab's own
 * methods, to LocationUiSystem or to the name's component.
 */
#include "engine/kit/kit.h"
#include "game/city_screen/hud/count_panels.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/profile/avatar_panel.h"
#include "game/city_screen/profile/display_name_text.h"
#include "game/city_screen/profile/friends_scroll_panel.h"
#include "game/city_screen/profile/profile_tab.h"
#include "game/city_screen/side_buttons/crowns_tooltips.h"
#include "game/city_screen/tabs/tab_frame.h"
#include "game/ui/buttons/online_buttons.h"
#include "game/ui/buttons/tooltip_button.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;

// The caller passes the tab's own field as value, and Bind fills it with the text node, so that
// UpdateStats can write the number there.
Node Figure(std::string name, std::string_view icon, std::string_view term, Ref<Text>& value) {
  const Node lines = Column({Value({44, Colors::Ink}).Bind(value), Label(term, {30, Colors::Quiet})}, 0);
  return Card({Icon(icon, 92), lines.AlignItems(Align::Start).Grow()}).Name(std::move(name)).Gap(16).Padding(20, 0);
}

/// Lies over its figure's card while it is open.
Node Explained(Node figure, Node cover, Ref<GameObject>& tooltip) {
  // This is the same padding as the figure's card has, which keeps the explanation within the same
  // side edges.
  cover.Padding(20, 0);
  figure.Add(
      {Icon("icons/info", 40).Tint(Colors::Grey).Anchor(At::TopRight).Margin(16), cover.Stretch().Bind(tooltip)});
  // The whole card becomes the button that opens the cover; the info icon is just a sign that
  // there is something to read.
  return Buttons::TooltipButton::On(figure, cover);
}

}  // namespace

Node ProfileTab::PlayerCard() {
  const Node avatar =
      Node("ChangeAvatar")
          .Size(180)
          .Add({
              Picture("").Stretch().With<CurrentAvatarPanel>(),
              Node().Size(64).Fill(Colors::Blue, Sizes::Round).Anchor(At::BottomRight).Add({Icon("icons/replay", 40)}),
              Make<AvatarsCountPanel>("NewAvatars"),
          });
  const Node name = Value(Styles::Title).Name("DisplayName").With<DisplayNameText>();

  return ListRow(Pressable(avatar).OnClick([] { LocationUiSystem::Instance()->ShowAvatarsPanel(); }),
                 {name, Picture("").Name("Flag").Size(80, 60).Bind(flagImage_)},
                 IconButton("ChangeName", "icons/edit", Colors::Blue).OnClick([name] {
                   // The lambda has its own copy of the node, because the local one is gone by the
                   // time of a click.
                   name.Get<DisplayNameText>().ChangeName();
                 }));
}

Node ProfileTab::Figures() {
  // This explanation is plain text, so a row is enough. The one for the place has to name a number
  // of crowns and is therefore a LeaderboardTooltip, which reads it whenever it is enabled.
  // Neither closes by a timer; HideTooltips closes both when the tab is enabled or disabled.
  const Node crownsHint = Row({Paragraph("profile.crowns_hint", {30, Colors::Ink}).AlignText(TextAlign::Left).Grow()})
                              .Name("Tooltip")
                              .Fill(Colors::White, Sizes::CardRadius)
                              .Lip(Colors::Shade, 8);
  const Node grid = Node().Grid(2, {0, 136},
                                {
                                    Explained(Figure("TotalCrowns", "icons/crown", "profile.crowns", prestigeText_),
                                              crownsHint, prestigeTooltip_),
                                    Explained(Figure("Place", "icons/leaderboard", "profile.place", ratingText_),
                                              Make<LeaderboardTooltip>("LeaderboardTooltip"), ratingTooltip_),
                                    Figure("Capital", "icons/piggy", "profile.capital", cityCoinsText_),
                                    Figure("Cps", "icons/coins", "profile.cps", cpsText_),
                                });
  return grid.Gap(Sizes::Gap);
}

Node ProfileTab::FriendsCard() {
  // The button carries its reward beside the label. ShowNeedLogin fills in the gems, and hides the
  // reward once the player has received it.
  const Node signIn = PushButton("SignIn", Colors::Green,
                                 {
                                     Label("sign_in.submit", Styles::Button),
                                     Make<CurrencyGroup>("Reward", Enums::Currency::Gems, Styles::Button).Bind(reward_),
                                 });
  // The red paragraph is shown just after a failed login. Its term here is the one FacebookLogin
  // falls back on, and ShowNeedLogin replaces it with the term of the actual failure.
  const Node invitation = Column({
      Row({Icon("icons/friends", 140), Paragraph("profile.sign_in_hint").AlignText(TextAlign::Left).Grow()}),
      Paragraph("sign_in.unreachable", {32, Colors::Red}).Name("SignInError").Bind(fbLoginError_),
      signIn.OnClick([this] { FacebookLogin(); }),
  });
  const Node nobody = Row({Icon("icons/friends", 140), Paragraph("profile.no_friends", {38, Colors::Quiet}).Grow()});
  // Refreshing calls the same method as signing in: FacebookLogin sees that the player is signed
  // in and just loads the friends again.
  const Node account = Row({
      Label("profile.friends", Styles::Heading).AlignText(TextAlign::Left).Grow(),
      IconButton("InviteFriends", "icons/share", Colors::Green, Sizes::Touch)
          .OnClick(Buttons::InviteFriendsButton::InviteFriends),
      IconButton("RefreshFriends", "icons/replay", Colors::Blue, Sizes::Touch).OnClick([this] { FacebookLogin(); }),
      LinkButton("SignOut", "cloud.sign_out").OnClick([this] { FacebookLogout(); }),
  });

  // The account row keeps its own height, and the node below it grows into the rest. The
  // invitation, the empty notice, the list and the spinner lie over each other in that node, so
  // two of them active at once would overlap.
  return Card({Column(
                   {
                       account.Gap(16).Bind(accountButtons_),
                       Node().Grow().Add({
                           invitation.Name("AnonPanel")
                               .Gap(Sizes::SmallGap)
                               .Justify(Align::Center)
                               .Stretch()
                               .Bind(anonPanel_),
                           nobody.Name("NoFriends").Stretch().Bind(fbNotHaveFriendsPanel_),
                           Make<FriendsScrollPanel>("Friends").Stretch().Bind(friendsScrollPanel_),
                           Waiting().Bind(spinnerPanel_),
                       }),
                   },
                   0)
                   .Grow()})
      .AlignItems(Align::Stretch)
      .Padding(Sizes::Margin, 16);
}

void ProfileTab::Layout(Node root) {
  // The tab starts hidden. The friends card takes the height that the two cards above it leave.
  TabFrame(root, "tabs.profile", {}, {PlayerCard(), Figures(), FriendsCard().Grow()}).Hidden();
}

}  // namespace Crownspire::UI
