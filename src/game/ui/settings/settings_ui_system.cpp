/*
 * Keeps the four switches of the settings screen in step with what they control. The sound and
 * music volumes are held here and go through one setter each, which applies, stores and shows the
 * value; reminders and consent are held by their managers and read back after each change. Awake
 * restores the volumes once, and OnEnable refreshes the rest whenever the screen appears.
 */
#include "game/ui/settings/settings_ui_system.h"

#include "base/build_info.h"
#include "engine/audio/audio.h"
#include "engine/kit/theme.h"
#include "engine/locale/localization.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/foundation/analytics/analytics_names.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/legal/legal_manager.h"
#include "game/foundation/notifications/notification_manager.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/sound/music_player.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"

namespace Crownspire::UI {

using Legal::LegalManager;
using Notifications::NotificationManager;
using Sound::MusicPlayer;
namespace AnalyticsNames = Utils::AnalyticsNames;
namespace PrefNames = Utils::PrefNames;

// Needs Face, which Layout binds; Awake already gets here through the volume setters, so the
// layout has to come first.
void SettingsUiSystem::Switch::Show(bool on) const {
  Face->SetTerm(on ? OnTerm : OffTerm);
  Face->SetIcon(Sprite::Named(on ? OnIcon : OffIcon));
  Face->GetComponent<Button>()->FaceColor = on ? Colors::Violet : Colors::Grey;
}

void SettingsUiSystem::Awake() {
  SetMusicVolume(Prefs::GetFloat(PrefNames::MusicVolume, MusicPlayer::DefaultMusicVolume()));
  SetSoundVolume(Prefs::GetFloat(PrefNames::SoundVolume, 1));
  Localization::LanguageChanged().Connect(this, [this] { OnLocalize(); });
}

// Consent can also change outside this screen, through the consent popup, so the managers are
// asked again here.
void SettingsUiSystem::OnEnable() {
  versionText_->SetTerm("SettingsScreen/version", {std::string(BuildInfo::Version())});
  OnLocalize();
  UpdateNotifications();
  UpdateConsent();
}

void SettingsUiSystem::SwitchSound() {
  // Anything above 0 counts as on: 0.4 goes to 0, and the next press gives 1, not 0.4. The new
  // volume is set first, so that the click is played at it and the event carries it.
  SetSoundVolume(soundVolume_ > 0 ? 0 : 1);
  Sound::SoundSystem::Instance()->PlayClickSound();
  Utils::AnalyticsSystem::Instance()->NewDesignEvent(
      soundVolume_ > 0 ? AnalyticsNames::SoundOn : AnalyticsNames::SoundOff, soundVolume_);
}

void SettingsUiSystem::SwitchMusic() {
  // Unlike sound, music comes back at its default volume and not at 1.
  SetMusicVolume(musicVolume_ > 0 ? 0 : MusicPlayer::DefaultMusicVolume());
  Sound::SoundSystem::Instance()->PlayClickSound();
  Utils::AnalyticsSystem::Instance()->NewDesignEvent(
      musicVolume_ > 0 ? AnalyticsNames::MusicOn : AnalyticsNames::MusicOff, musicVolume_);
}

void SettingsUiSystem::SwitchNotifications() {
  NotificationManager::Instance()->ToggleNotifications();
  UpdateNotifications();
}

void SettingsUiSystem::SwitchConsent() {
  LegalManager::Instance()->ToggleUserConsent();
  UpdateConsent();
}

void SettingsUiSystem::SetMusicVolume(float volume) {
  musicVolume_ = volume;
  Audio::SetMusicVolume(volume);
  Prefs::SetFloat(PrefNames::MusicVolume, volume);
  music_.Show(volume > 0);
  if (volume > 0) {
    MusicPlayer::Instance()->ResumeMusic();
  } else {
    MusicPlayer::Instance()->PauseMusic();
  }
}

void SettingsUiSystem::SetSoundVolume(float volume) {
  soundVolume_ = volume;
  Audio::SetSoundVolume(volume);
  Prefs::SetFloat(PrefNames::SoundVolume, volume);
  sound_.Show(volume > 0);
}

void SettingsUiSystem::UpdateConsent() {
  consent_.Show(LegalManager::Instance()->HasConsent());
}

void SettingsUiSystem::UpdateNotifications() {
  notifications_.Show(NotificationManager::Instance()->AreNotificationsOn());
}

// Without an entry for the current code the icon keeps its last picture.
void SettingsUiSystem::OnLocalize() {
  for (const Localization::LanguageInfo& language : Localization::Languages()) {
    if (language.Code == Localization::Language())
      languageIcon_->SetSprite(Utils::ResourceLoader::GetFlag(language.Flag));
  }
}

}  // namespace Crownspire::UI
