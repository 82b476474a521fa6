#include "game/ui/buttons/online_buttons.h"

#include "game/foundation/analytics/analytics_names.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/sound/sound_system.h"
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
  // PENDING(CloudService): FacebookLogin, not awaited.
}

void FbLoginButton::Logout() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  // PENDING(CloudService): FacebookLogout, not awaited.
}

void InviteFriendsButton::InviteFriends() {
  // PENDING(CloudService): InviteFriends.
}

}  // namespace Crownspire::UI::Buttons
