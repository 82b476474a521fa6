#pragma once

#include "engine/ui/node.h"

namespace Crownspire {
class Text;
}
namespace Crownspire::Avatars {
struct AvatarData;
}

namespace Crownspire::UI {

class AvatarScroller;
class CurrencyGroup;

/// The city's carousel of all avatars, in which the player chooses one, buys one or learns what unlocks it.
class AvatarsPopup : public Component {
 public:
  void Layout(Node root);

  /// Chooses the avatar in the centre, or buys it.
  void OnSelectClick();

 private:
  static constexpr float CellSize = 260;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void CreateSlider();
  void CenterSavedAvatar();
  void GlideTo(const GameObject& cell);
  void UpdatePanel();
  void ShowRequirement(const Avatars::AvatarData& avatar);

  Ref<AvatarScroller> scroller_;
  Ref<GameObject> buyButton_, selectLabel_, needPrestigePanel_, prestigeAllText_, secretAvatarText_;
  Ref<CurrencyGroup> gemsCostPanel_, needPrestigeValue_;
  Ref<Text> prestigeCityText_;
  bool loaded_ = false;
};

}  // namespace Crownspire::UI
