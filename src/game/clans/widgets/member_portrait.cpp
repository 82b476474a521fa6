#include "game/clans/widgets/member_portrait.h"
#include "engine/kit/kit.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Clans::Ui {

using Utils::ResourceLoader;

Sprite FlagOf(std::string_view location) {
  const Sprite flag = ResourceLoader::GetFlag(location);
  return flag ? flag : ResourceLoader::GetFlag(ResourceLoader::InternationalFlagCode);
}

void MemberPortrait::Layout(Node root) {
  // The crown tilts on the upper left and the flag hangs on the lower right, each half off the disc, so that neither
  // covers the face nor reaches the name beside it.
  const auto crown = [this](std::string name, std::string_view sprite) {
    return Kit::Icon(sprite, size_ * 0.46f)
        .Name(std::move(name))
        .Anchor(At::TopLeft)
        .Offset(-size_ * 0.2f, size_ * 0.06f)
        .Rotate(24);
  };
  root.Size(size_).Add({
      Kit::Picture("").Name("Avatar").Stretch().Bind(avatar_),
      Kit::Picture("")
          .Name("Flag")
          .Size(size_ * 0.36f, size_ * 0.27f)
          .Anchor(At::BottomRight)
          .Offset(size_ * 0.1f, -size_ * 0.04f)
          .Bind(flag_),
      crown("GoldCrown", "icons/crown").Bind(goldCrown_),
      crown("SilverCrown", "icons/crown_silver").Bind(silverCrown_),
  });
}

void MemberPortrait::SetData(std::string_view avatar, std::string_view location, Enums::ClanMemberRole role) {
  const Sprite face = ResourceLoader::GetAvatar(avatar);
  avatar_->SetSprite(face ? face : Sprite::Named("icons/profile"));
  flag_->SetSprite(FlagOf(location));
  goldCrown_->SetActive(role == Enums::ClanMemberRole::Admin);
  silverCrown_->SetActive(role == Enums::ClanMemberRole::SubAdmin);
}

}  // namespace Crownspire::Clans::Ui
