/*
 * Runs the controls of the cloud save page: saving, loading and the autosave switch. Each of them,
 * except switching autosave off, passes through `WithOnlineSave`, which turns away a device that
 * keeps a newer save or has no login, and then fetches the cloud's save behind a spinner. Saving
 * and switching on continue through `ConfirmOverwrite`, which asks in the shared `SaveSyncPopup`
 * when another device wrote that save. Loading asks there whenever the cloud has a record.
 */
#include "game/online/saves/screens/save_settings_screen.h"

#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/tween_helper.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "game/online/saves/screens/cloud_popups.h"
#include "game/online/saves/screens/save_sync_popup.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI::SaveSettings {
namespace {

using Cloud::CloudService;
using Cloud::OnlineSave;
using Enums::Popups;
using TitleType = SaveSyncPopup::TitleType;
namespace PrefNames = Utils::PrefNames;

void ShowFirst(Popups popup, std::function<void()> fill = {}) {
  MainUiSystem::Instance()->AddPopupAsFirst(popup, false, nullptr, std::move(fill));
}

/// Shows the spinner until the work has ended, and the error popup when it has failed.
template <class T>
Promise<T> BehindSpinner(const Component& owner, const Promise<T>& work) {
  MainUiSystem::Instance()->ShowSpinner();
  // `Finally` stands before `Catch` so that the spinner is gone before the error popup is queued.
  // A disk failure gets no popup here.
  return work.While(&owner)
      .Finally([] { MainUiSystem::Instance()->HideSpinner(); })
      .Catch([](const std::exception& error) {
        if (!Cloud::NakamaClient::IsDiskFailure(error)) ShowCloudError(error);
      });
}

/// Every control begins by looking at what the cloud holds, which takes a login. While this device keeps a newer
/// version's save, none of them can do anything: saving would go without it, and loading would write over it.
void WithOnlineSave(const Component& owner, std::function<void(const OnlineSave&)> use) {
  // A device that keeps a newer save is told so even when signed out, instead of being sent to
  // sign in for controls that would still refuse.
  if (Saves::SaveSystem::Instance()->KeepsNewerSave()) return Saves::SaveSystem::TellAboutNewerSave();
  if (!CloudService::IsFacebookLoggedIn()) return ShowFirst(Popups::CloudNeedFacebook);
  BehindSpinner(owner, CloudService::LoadOnlineSave()).Then(std::move(use));
}

/// Runs `overwrite` at once, or after a "yes" when the cloud holds another device's save.
void ConfirmOverwrite(const Component& owner, TitleType question, std::function<void()> overwrite) {
  WithOnlineSave(owner, [question, overwrite](const OnlineSave& online) {
    if (!online.FromOtherDevice) return overwrite();
    ShowFirst(Popups::SaveSync, [online, question, overwrite] {
      SaveSyncPopup& popup = *SaveSyncPopup::Instance();
      popup.SetOnlineSave(*online.Record);
      popup.SetTitle(question);
      popup.OnClickYes = overwrite;
      // The popup is shared with loading, so a handler left by `OfferToLoad` would otherwise note
      // its old offer as answered on a "no".
      popup.OnClickNo = nullptr;
    });
  });
}

void SetShown(CanvasGroup& group, bool shown) {
  group.Alpha = shown ? 1 : 0;
  group.Object().SetActive(shown);
}

Tween FadeTo(CanvasGroup& group, bool shown) {
  return shown ? Utils::TweenHelper::FadeIn(group) : Utils::TweenHelper::FadeOut(group, true);
}

}  // namespace

void AutosaveToggle::OnEnable() {
  SetValue(SecurePrefs::GetBool(PrefNames::AutosaveEnabled), false);
}

void AutosaveToggle::SetValue(bool value, bool withAnimation) {
  enabled_ = value;
  SecurePrefs::SetBool(PrefNames::AutosaveEnabled, value);
  // A fade still running from an earlier click would go on changing its group against the new
  // value.
  onTween_.Kill();
  offTween_.Kill();
  if (withAnimation) {
    onTween_ = FadeTo(*onGroup_, value);
    offTween_ = FadeTo(*offGroup_, !value);
  } else {
    SetShown(*onGroup_, value);
    SetShown(*offGroup_, !value);
  }
}

void AutosaveToggle::OnPointerClick() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  // Switching off replaces no save, so it needs neither a login nor a look at the cloud.
  if (enabled_) return SetValue(false, true);
  ConfirmOverwrite(*this, TitleType::AutosaveToggle, [this] { SwitchOn(); });
}

void AutosaveToggle::SwitchOn() {
  SetValue(true, true);
  Saves::SaveSystem::Instance()->SaveOnlyToCloud(true);
}

void SaveSettingsScreen::ShowAccount() {
  signedIn_->SetActive(CloudService::IsFacebookLoggedIn());
  signedOut_->SetActive(!CloudService::IsFacebookLoggedIn());
}

void SaveSettingsScreen::SaveButton() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  ConfirmOverwrite(*this, TitleType::Save, [this] { SaveToCloud(); });
}

void SaveSettingsScreen::SaveToCloud() {
  BehindSpinner(*this, Saves::SaveSystem::Instance()->SaveOnlyToCloud(true)).Then([] {
    ShowFirst(Popups::CloudSaved);
  });
}

void SaveSettingsScreen::LoadButton() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  WithOnlineSave(*this, [](const OnlineSave& online) {
    // Without a record there is nothing to offer, so the click ends in the error popup with its
    // default words.
    if (!online.Record) return ShowCloudError();
    ShowFirst(Popups::SaveSync, [online] {
      // No `kept` is passed, so a "no" just notes the offer as answered and the present game goes
      // on.
      SaveSyncPopup::Instance()->OfferToLoad(*online.Record,
                                             online.FromOtherDevice ? TitleType::Detected : TitleType::Load);
    });
  });
}

}  // namespace Crownspire::UI::SaveSettings
