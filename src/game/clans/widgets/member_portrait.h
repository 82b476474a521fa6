#pragma once

#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "game/foundation/enums.h"

namespace Crownspire::Clans::Ui {

/// The flag of a country, or the international one.
Sprite FlagOf(std::string_view location);

/// A member's avatar with their flag. The owner wears a gold crown and a deputy a silver one.
class MemberPortrait : public Component {
 public:
  explicit MemberPortrait(float size) : size_(size) {}
  void Layout(Node root);

  void SetData(std::string_view avatar, std::string_view location, Enums::ClanMemberRole role);

 private:
  float size_;
  Ref<Image> avatar_;
  Ref<Image> flag_;
  Ref<GameObject> goldCrown_;
  Ref<GameObject> silverCrown_;
};

}  // namespace Crownspire::Clans::Ui
