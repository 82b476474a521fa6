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
  const auto crown = [this](std::string name, std::string_view sprite) {
    const float overhang = size_ * 0.17f;
    return Kit::Icon(sprite, size_ * 0.54f)
        .Name(std::move(name))
        .Anchor(At::TopRight)
        .Offset(overhang * 1.7f, 0)
        .Rotate(-24);
  };
  root.Size(size_).Add({
      Kit::Picture("").Name("Avatar").Stretch().Bind(avatar_),
      Kit::Picture("").Name("Flag").Size(size_ * 0.44f, size_ * 0.33f).Anchor(At::BottomRight).Offset(8, 0).Bind(flag_),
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
