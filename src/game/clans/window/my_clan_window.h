#pragma once

#include <vector>
#include "engine/core/scene_singleton.h"
#include "engine/ui/node.h"

namespace Crownspire::Kit {
class Tab;
}
namespace Crownspire::UI {
class CountBadge;
}

namespace Crownspire::Clans::Ui {

/// The player's clan in four tabs. It opens on the one that was open last.
class MyClanWindow final : public SceneSingleton<MyClanWindow> {
 public:
  /// The numbers are stored as the last tab.
  enum class States { Messages = 1, Users = 2, Profile = 3, Challenge = 4 };

  void Layout(Node root);

  void OpenTab(States state);

 private:
  struct Page {
    States State;
    Ref<Kit::Tab> Button;
    Ref<GameObject> Content;
  };

  void OnEnable() override;
  void OnTabPressed(States state);
  void UpdateBadges();

  std::vector<Page> pages_;
  States state_ = States::Profile;
  Ref<GameObject> challengeIcon_;
  Ref<UI::CountBadge> unreadMessages_;
};

}  // namespace Crownspire::Clans::Ui
