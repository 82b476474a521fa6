/*
 * Queues the shared cloud error popup with words that fit the failure, and carries out the button
 * presses of the sign-in and autosave popups, each of which ends by hiding the current popup.
 */
#include "game/online/saves/screens/cloud_popups.h"

#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/economy/saves/save_data.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/failure_term.h"
#include "game/ui/buttons/online_buttons.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI::SaveSettings {

// The callback owns a copy of the term, because it may run after the text behind the view is gone.
void ShowCloudError(std::string_view term) {
  // The popup is shared, so every showing sets its words.
  MainUiSystem::Instance()->AddPopupAsFirst(Enums::Popups::CloudError, false, nullptr, [term = std::string(term)] {
    MainUiSystem::Instance()->CloudErrorPopup->FindChild("Message")->GetComponent<Text>()->SetTerm(term);
  });
}

void ShowCloudError(const std::exception& error) {
  if (dynamic_cast<const Saves::NewerSaveError*>(&error) != nullptr) return ShowCloudError("cloud.newer");
  ShowCloudError(Cloud::FailureTerm(error, "cloud.error"));
}

void NeedFacebookPopup::FacebookLogin() {
  Buttons::FbLoginButton::FbLogin();
  MainUiSystem::Instance()->HideCurrentPopup();
}

// Only the preference changes here; `AutosaveToggle::OnEnable` reads it when that switch is next
// enabled.
void AutosaveTogglePopup::SetValue(bool enabled) {
  Sound::SoundSystem::Instance()->PlayClickSound();
  SecurePrefs::SetBool(Utils::PrefNames::AutosaveEnabled, enabled);
  MainUiSystem::Instance()->HideCurrentPopup();
}

}  // namespace Crownspire::UI::SaveSettings
