#pragma once

#include "engine/ui/node.h"

namespace Crownspire::Cloud {
struct FbUser;
}

namespace Crownspire::UI {

/// The row of the friends who play, with the most crowns first.
class FriendsScrollPanel : public Component {
 public:
  void Layout(Node root);

  void ShowFriends(std::vector<Cloud::FbUser> friends);

 private:
  Ref<GameObject> cells_;
};

}  // namespace Crownspire::UI
