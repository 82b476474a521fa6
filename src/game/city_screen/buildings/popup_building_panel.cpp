/*
 * Fills the card of a single building and offers a video while its upgrade runs. Enabling
 * subscribes to the ad events and notes whether a video is ready; Show then combines that flag
 * with the state of the upgrade to choose the buttons. The label of the video button and the
 * request sent on a tap rest on the same cost test, so the text matches the reward as long as the
 * cost stays on its side of the limit.
 */
#include "game/city_screen/buildings/popup_building_panel.h"

#include "engine/ui/text.h"
#include "game/city_screen/location_ui_system.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/user_building.h"
#include "game/foundation/ads/mobile_ads_manager.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/resources/other_settings.h"

namespace Crownspire::UI::LocationTabs {
namespace {

using Locations::UserBuilding;

// The limit is inclusive: an upgrade that costs exactly `DontWaitGemsLimit` gems is still
// finished, and one gem more means double speed.
bool VideoFinishes(const UserBuilding& building) {
  return building.UpgradeComponent()->GetGemsCost() <= Utils::OtherSettings::Get().DontWaitGemsLimit;
}

}  // namespace

void PopupBuildingPanel::OnEnable() {
  Utils::ListenWhileActive<Events::VideoAdLoadedEvent>(this, &PopupBuildingPanel::OnVideoLoaded);
  Utils::ListenWhileActive<Events::VideoAdClosedEvent>(this, &PopupBuildingPanel::OnVideoClosed);
  // The events only tell of later changes, so the starting value has to be asked for here.
  showVideoAdBtn_ = Ads::MobileAdsManager::Instance()->VideoAvailable();
  if (!showVideoAdBtn_) Ads::MobileAdsManager::Instance()->LoadRewardAd();
  BuildingPanel::OnEnable();
}

void PopupBuildingPanel::Show(UserBuilding& building) {
  BuildingPanel::Show(building);
  const Locations::BuildingUpgrading& upgrade = *building.UpgradeComponent();
  miracleIcon_->SetActive(building.IsMiracle());
  UpgradeButton->Object().SetActive(upgrade.Level < upgrade.MaxLevel());
  // Moving needs an idle building and the video a running upgrade, so these two buttons are never
  // shown together.
  moveButton_->SetActive(!upgrade.UpgradeInProgress);
  videoAdButton_->SetActive(upgrade.UpgradeInProgress && showVideoAdBtn_ && !upgrade.X2Speed &&
                            !LocationUiSystem::Instance()->TutorialMode);
  videoAdText_->SetTerm(VideoFinishes(building) ? "building_popup.video_finish" : "building_popup.video_speed");
}

bool PopupBuildingPanel::ShowsFigures(const UserBuilding& building) const {
  return !building.UpgradeComponent()->UpgradeInProgress;
}

void PopupBuildingPanel::VideoAdForceComplete() {
  using enum Enums::VideoAdSources;
  UserBuilding* building = GetBuilding();
  Ads::MobileAdsManager::Instance()->ShowRewardAd(VideoFinishes(*building) ? ForceUpgrade : UpgradeX2Speed, building);
}

}  // namespace Crownspire::UI::LocationTabs
