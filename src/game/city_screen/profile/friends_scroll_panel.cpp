#include "game/city_screen/profile/friends_scroll_panel.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/kit/kit.h"
#include "game/online/client/records.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;

/// A name of the longest kind takes two lines, at a size that can still be read.
constexpr float NameHeight = LinesHeight(Styles::Quiet.Size, 2) + 4;

Node FriendPanel(const Cloud::FbUser& user) {
  const Node picture = Icon("", 128);
  picture.Get<Image>().SetSprite(user.Avatar);
  // A friend who isn't on the leaderboard yet comes with -1 crowns.
  const Node crowns = Make<CurrencyGroup>("Crowns", Enums::Currency::Crowns, Styles::Body);
  crowns.Get<CurrencyGroup>().SetValue(std::to_string(ToInt(std::max(user.Prestige, 0.0f))), Enums::Currency::Crowns);

  const Node name = Value(Styles::Quiet, user.Name).Wrap().Height(NameHeight).AlignSelf(Align::Stretch);
  return Column({picture, name, crowns}, 4).Name("Friend").AlignItems(Align::Center).Justify(Align::Center).Width(240);
}

}  // namespace

void FriendsScrollPanel::Layout(Node root) {
  root.Add({Scroll(Row({}, Sizes::SmallGap).Bind(cells_), Axis::Horizontal).Stretch()});
}

void FriendsScrollPanel::ShowFriends(std::vector<Cloud::FbUser> friends) {
  std::ranges::stable_sort(friends, std::greater(), &Cloud::FbUser::Prestige);
  cells_->DestroyChildrenNow();
  for (const Cloud::FbUser& user : friends) FriendPanel(user).In(*cells_);
}

}  // namespace Crownspire::UI
