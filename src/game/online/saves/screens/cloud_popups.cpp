#include "game/online/saves/screens/cloud_popups.h"

#include "engine/prefs/prefs.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/ui/buttons/online_buttons.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI::SaveSettings {

void NeedFacebookPopup::FacebookLogin() {
  Buttons::FbLoginButton::FbLogin();
  MainUiSystem::Instance()->HideCurrentPopup();
}

void AutosaveTogglePopup::SetValue(bool enabled) {
  Sound::SoundSystem::Instance()->PlayClickSound();
  SecurePrefs::SetBool(Utils::PrefNames::AutosaveEnabled, enabled);
  MainUiSystem::Instance()->HideCurrentPopup();
}

}  // namespace Crownspire::UI::SaveSettings
