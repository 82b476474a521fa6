/*
 * Passes presses on to the device's browser link, the analytics and the cloud service. Opening a
 * link and reporting it are separate: OpenUrl sends no event, and SiteClicked and FbClicked open
 * nothing, so a button that needs both must call both.
 */
#include "game/ui/buttons/online_buttons.h"

#include "game/foundation/analytics/analytics_names.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/sound/sound_system.h"
#include "game/online/cloud_service.h"
#include "game/online/saves/screens/cloud_popups.h"
#include "game/ui/navigation/main_ui_system.h"
#include "services/mobile_services.h"

namespace Crownspire::UI::Buttons {

void WebButton::OpenUrl(const std::string& url) {
  Sound::SoundSystem::Instance()->PlayClickSound();
  Utils::Mobile::Get().ThisDevice->OpenLink(url);
}

void WebButton::SiteClicked() {
  Utils::AnalyticsSystem::Instance()->NewDesignEvent(Utils::AnalyticsNames::SiteClick, 1);
}

void WebButton::FbClicked() {
  Utils::AnalyticsSystem::Instance()->NewDesignEvent(Utils::AnalyticsNames::FbClick, 1);
}

void FbLoginButton::FbLogin() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  // Login finishes later, so its failure can't be caught around this call; the Catch handler
  // receives it and shows it to the player.
  Cloud::CloudService::FacebookLogin().Catch([](const std::exception& error) { SaveSettings::ShowCloudError(error); });
}

void FbLoginButton::Logout() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  Cloud::CloudService::FacebookLogout();
}

void InviteFriendsButton::InviteFriends() {
  Cloud::CloudService::Instance()->InviteFriends();
}

}  // namespace Crownspire::UI::Buttons
