/*
 * Draws the avatar cells of the carousel and keeps a separate image on the avatar in use. A cell's
 * Layout shows the picture with all marks hidden; SetAvatar then sets the lock and the question
 * mark, and UpdateSprite goes on to the "new" mark. CurrentAvatarPanel takes its picture from the
 * save when enabled and from selection events after that.
 */
#include "game/city_screen/profile/avatar_panel.h"

#include "engine/kit/kit.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/progression/avatars/avatar_list.h"

namespace Crownspire::UI {

void AvatarPanel::Layout(Node root) {
  using namespace Kit;
  const Node mark = Row({Label("avatars.new", Styles::ButtonSmall)}).Padding(22, 8).Fill(Colors::Red, Sizes::Round);
  root.Size(size_).Add({
      Picture("").Stretch().Bind(avatarIcon_),
      Value({size_ / 2, Colors::White}, "?").Name("Question").Bind(questionIcon_).Hidden(),
      Icon("icons/lock", size_ / 3).Name("Lock").Anchor(At::BottomRight).Bind(lockIcon_).Hidden(),
      mark.Name("New").Anchor(At::TopRight).Bind(newIcon_).Hidden(),
  });
  // This picture stands until SetAvatar replaces it with the one that Sprite() returns.
  avatarIcon_->SetSprite(AvatarData->Icon());
}

void AvatarPanel::SetAvatar(const Avatars::AvatarData& avatar) {
  AvatarData = &avatar;
  const bool locked = !avatar.Unlocked();
  // A locked secret gets both the lock and the question mark, another locked avatar only the lock,
  // and an unlocked one neither.
  const bool concealed = locked && avatar.IsSecret;
  // A secret's locked picture is already its dark outline, so that each secret looks its own.
  avatarIcon_->SetSprite(avatar.Sprite());
  lockIcon_->SetActive(locked);
  questionIcon_->SetActive(concealed);
}

void AvatarPanel::UpdateSprite() {
  SetAvatar(*AvatarData);
  newIcon_->SetActive(AvatarData->NewToUser());
}

void CurrentAvatarPanel::OnEnable() {
  Utils::ListenWhileActive(this, &CurrentAvatarPanel::OnAvatarSelect);
  // The save is read on each enabling, because a selection made while this was inactive went
  // unheard.
  const std::string& selected = Saves::SaveSystem::Instance()->GetLastSave()->SelectedAvatar;
  GetComponent<Image>()->SetSprite(Utils::ResourceLoader::GetAvatar(selected));
}

void CurrentAvatarPanel::OnAvatarSelect(const Events::AvatarSelectEvent& event) {
  GetComponent<Image>()->SetSprite(event.AvatarData->Icon());
}

}  // namespace Crownspire::UI
