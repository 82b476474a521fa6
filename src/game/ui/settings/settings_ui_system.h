#pragma once

#include "engine/ui/node.h"
#include "game/ui/buttons/icon_text_button.h"

namespace Crownspire::UI {

/// The settings screen. It applies the stored volumes when it is created, so it is created with the main menu.
class SettingsUiSystem : public Component {
 public:
  void Layout(Node root);

  void SwitchSound();
  void SwitchMusic();
  void SwitchNotifications();
  void SwitchConsent();
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);

 private:
  /// A button that is on or off, with the terms and the pictures for both.
  struct Switch {
    const char* OnTerm;
    const char* OffTerm;
    const char* OnIcon;
    const char* OffIcon;
    Ref<Buttons::IconTextButton> Face;

    void Show(bool on) const;
  };

  void Awake() override;
  void OnEnable() override;
  void UpdateConsent();
  void UpdateNotifications();
  void OnLocalize();

  Switch sound_{"SettingsScreen/sound_on", "SettingsScreen/sound_off", "icons/sound", "icons/sound_off"};
  Switch music_{"SettingsScreen/music_on", "SettingsScreen/music_off", "icons/music", "icons/music_off"};
  Switch notifications_{"SettingsScreen/reminders_on", "SettingsScreen/reminders_off", "icons/bell", "icons/bell_off"};
  Switch consent_{"SettingsScreen/consent_on", "SettingsScreen/consent_off", "icons/shield", "icons/shield"};
  Ref<Image> languageIcon_;
  Ref<Text> versionText_;
  float musicVolume_ = 0;
  float soundVolume_ = 0;
};

}  // namespace Crownspire::UI
