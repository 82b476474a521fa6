#pragma once

#include "engine/ui/node.h"

namespace Crownspire {
class Image;
}
namespace Crownspire::Avatars {
struct AvatarData;
}
namespace Crownspire::Events {
struct AvatarSelectEvent;
}

namespace Crownspire::UI {

/// One avatar of a carousel, with its lock, its question mark and its "new" mark. It begins as the bare picture.
class AvatarPanel : public Component {
 public:
  AvatarPanel(const Avatars::AvatarData& avatar, float size) : AvatarData(&avatar), size_(size) {}
  void Layout(Node root);

  const Avatars::AvatarData* AvatarData;

  /// Shows whether it is locked, but not whether it is new.
  void SetAvatar(const Avatars::AvatarData& avatar);
  /// Shows both.
  void UpdateSprite();

 private:
  float size_;
  Ref<Image> avatarIcon_;
  Ref<GameObject> lockIcon_, newIcon_, questionIcon_;
};

/// Keeps its object's image on the avatar that the player has chosen.
class CurrentAvatarPanel : public Component {
  void OnEnable() override;
  void OnAvatarSelect(const Events::AvatarSelectEvent& event);
};

}  // namespace Crownspire::UI
