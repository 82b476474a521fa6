#include "game/ui/settings/consent_popup.h"

#include "game/foundation/legal/legal_manager.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI {

using Legal::LegalManager;

void ConsentPopup::OnPrivacyPolicy() {
  LegalManager::Instance()->OpenPrivacyPolicy();
}

void ConsentPopup::OnTermsOfUse() {
  LegalManager::Instance()->OpenTermsOfService();
}

void ConsentPopup::OnClose() {
  MainUiSystem::Instance()->HideCurrentPopup();
}

void ConsentPopup::Answer(bool consent) {
  // In this order: the ads hear the answer while the player doesn't yet count as asked, and so wait for the next
  // launch.
  LegalManager::Instance()->SetUserConsent(consent);
  LegalManager::Instance()->MarkAskedAboutConsent();
  OnClose();
}

}  // namespace Crownspire::UI
