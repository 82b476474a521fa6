/*
 * Runs a carousel of avatars together with the panel that tells what can be done with the one in
 * the centre. Start builds a cell for each shipped avatar and centres the saved one; scrolling and
 * newly revealed cells then lead to UpdatePanel. OnSelectClick acts on that same centred avatar,
 * raising a selection event if it is unlocked or a purchase event if it is for sale and
 * affordable. Until Start has set loaded_, enabling and disabling do nothing.
 */
#include "game/city_screen/profile/avatars_popup.h"

#include "engine/ui/text.h"
#include "game/city_screen/hud/count_panels.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/profile/avatar_panel.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/analytics/analytics_names.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/sound/sound_system.h"
#include "game/progression/avatars/avatar_list.h"
#include "game/ui/lists/infinity_scroller.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {
namespace {

using Avatars::AvatarData;
using Enums::Currency;

/// One that is bought but still waits for crowns is not.
bool IsForSale(const AvatarData& avatar) {
  return avatar.NeedToBuy() && !avatar.Owned();
}

}  // namespace

void AvatarsPopup::Start() {
  CreateSlider();
  scroller_->OnScrollChanged.Connect(this, [this](int) { UpdatePanel(); });
  scroller_->OnElementRevealed.Connect(this, [this](int index) {
    scroller_->GetElementByIndex<AvatarPanel>(index)->UpdateSprite();
    // A glide changes the centre without saying so, but each change brings a cell into sight.
    UpdatePanel();
  });
  CenterSavedAvatar();
  loaded_ = true;
}

void AvatarsPopup::OnEnable() {
  // Each later opening returns to the saved avatar, wherever the carousel was left; the first
  // centring is done by Start, once there are cells.
  if (loaded_) CenterSavedAvatar();
}

void AvatarsPopup::OnDisable() {
  // When the game quits or restarts, the managers that know the avatars are gone.
  if (!loaded_ || !Saves::SaveSystem::Existing() || !Utils::ScoreSystem::Existing()) return;
  const auto badges = GameObject::Root().GetComponentsInChildren<AvatarsCountPanel>(true);
  // One badge is enough to mark the avatars as seen, but each has to hide its own count.
  if (!badges.empty()) badges.front()->SetAllSeen();
  for (AvatarsCountPanel* badge : badges) badge->HideCount();
}

void AvatarsPopup::CreateSlider() {
  for (const AvatarData* avatar : Avatars::AvatarsFullList::Shipped().AllAvatars()) {
    const Node cell = Make<AvatarPanel>("Avatar_" + avatar->SystemName, *avatar, CellSize);
    // The node is captured by value, since the loop variable is gone by the time of a click.
    cell.OnClick([this, cell] { GlideTo(cell); }).In(*scroller_->Content);
  }
  scroller_->InitFromChildrens();
}

void AvatarsPopup::CenterSavedAvatar() {
  const std::string& selected = Saves::SaveSystem::Instance()->GetLastSave()->SelectedAvatar;
  // The first stays in the centre should the save name an avatar that doesn't exist.
  scroller_->SetSelected(0);
  scroller_->SetSelected(
      [&](GameObject& cell) { return cell.GetComponent<AvatarPanel>()->AvatarData->SystemName == selected; });
}

void AvatarsPopup::GlideTo(const GameObject& cell) {
  scroller_->MoveToCenter([&cell](GameObject& node) { return cell.Parent() == &node; });
}

void AvatarsPopup::UpdatePanel() {
  const AvatarData& avatar = *scroller_->GetSelected<AvatarPanel>()->AvatarData;
  const bool unlocked = avatar.Unlocked();
  const bool forSale = IsForSale(avatar);
  // The order of these tests matters: an avatar for sale shows its price even if it is secret, and
  // a secret one shows its text in place of the crowns it needs.
  const bool secret = !unlocked && !forSale && avatar.IsSecret;
  const bool needsCrowns = !unlocked && !forSale && !secret;

  buyButton_->SetActive(unlocked || forSale);
  selectLabel_->SetActive(unlocked);
  gemsCostPanel_->Object().SetActive(forSale);
  gemsCostPanel_->SetValue(std::to_string(avatar.PriceToUnlock), Currency::Gems);
  secretAvatarText_->SetActive(secret);
  needPrestigePanel_->SetActive(needsCrowns);
  if (needsCrowns) ShowRequirement(avatar);
}

void AvatarsPopup::ShowRequirement(const AvatarData& avatar) {
  const Locations::LocationInfo* city = avatar.PrestigeLocation;
  const bool inOneCity = city != nullptr && avatar.PrestigeToUnlock > 0;
  // There are three cases. With a city and a PrestigeToUnlock of 20, it takes 20 crowns in that
  // city, which is named. With a city but a PrestigeToUnlock of 0, the number is the city's own
  // UnlockPrice, say 50, under the general text. Without a city, PrestigeToUnlock is shown under
  // that same text.
  const int crowns = city != nullptr && !inOneCity ? city->UnlockPrice : avatar.PrestigeToUnlock;

  needPrestigeValue_->SetValue(std::to_string(crowns), Currency::Crowns);
  prestigeAllText_->SetActive(!inOneCity);
  prestigeCityText_->Object().SetActive(inOneCity);
  if (inOneCity) prestigeCityText_->SetTerm("avatars.crowns_in_city", {city->DisplayName()});
}

void AvatarsPopup::OnSelectClick() {
  AvatarPanel& cell = *scroller_->GetSelected<AvatarPanel>();
  const AvatarData& avatar = *cell.AvatarData;
  // This is tested before the sale, so a click on an unlocked avatar selects it, closes the popup
  // and never spends gems.
  if (avatar.Unlocked()) {
    Utils::TriggerEvent(Events::AvatarSelectEvent{&avatar});
    return LocationUiSystem::Instance()->ClosePopup();
  }
  // A click does nothing for an avatar that waits for crowns, or when there are too few gems.
  if (!IsForSale(avatar) || !Utils::ScoreSystem::Instance()->HaveEnough(Currency::Gems, avatar.PriceToUnlock)) return;

  Utils::TriggerEvent(Events::AvatarPurchaseEvent{&avatar});
  Utils::AnalyticsSystem::Instance()->NewDesignEvent(Utils::AnalyticsNames::BuyAvatar(avatar.SystemName),
                                                     avatar.PriceToUnlock);
  // The avatar is marked as seen before its cell is redrawn, because UpdateSprite asks for that
  // mark.
  avatar.SetAsSeen();
  cell.UpdateSprite();
  // The centre hasn't moved, so no scroll event would refresh the panel. A bought avatar that
  // isn't unlocked yet now changes from its price to what it still lacks.
  UpdatePanel();
  Sound::SoundSystem::Instance()->PlayClickSound();
}

}  // namespace Crownspire::UI
