#include "game/online/saves/screens/save_sync_popup.h"

#include "base/numbers.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/sound/sound_system.h"
#include "game/online/saves/cloud_save_record.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI::SaveSettings {
namespace {

struct Question {
  const char* Title;
  const char* Subtitle;
  const char* Arrow;
};

/// In the order of `TitleType`.
constexpr Question Questions[] = {
    {"cloud.sync.autosave_title", "cloud.sync.autosave", "icons/arrow_right"},
    {"cloud.sync.detected_title", "cloud.sync.detected", "icons/arrow_left"},
    {"cloud.sync.save_title", "cloud.sync.save", "icons/arrow_right"},
    {"cloud.sync.load_title", "cloud.sync.load", "icons/arrow_left"},
};

}  // namespace

void SaveInfoPanel::SetValue(const Saves::OnlineSaveData& save) {
  crownsGroup_->SetValue(ToFixed(save.Prestige, 2), Enums::Currency::Crowns);
  gemsGroup_->SetValue(std::to_string(save.Gems), Enums::Currency::Gems);
}

void SaveSyncPopup::SetOnlineSave(const Saves::OnlineSaveData& cloudSave) {
  // The last save may be minutes old, and the player is deciding about the game as it is now.
  currentSavePanel_->SetValue(Saves::SaveSystem::Instance()->PrepareSave());
  cloudSavePanel_->SetValue(cloudSave);
}

void SaveSyncPopup::SetTitle(TitleType type) {
  const Question& question = Questions[static_cast<int>(type)];
  header1_->SetTerm(question.Title);
  header2_->SetTerm(question.Subtitle);
  arrow_->SetSprite(Sprite::Named(question.Arrow));
}

void SaveSyncPopup::OfferToLoad(const Saves::OnlineSaveData& cloudSave, TitleType type, std::function<void()> kept) {
  SetOnlineSave(cloudSave);
  SetTitle(type);
  // A "yes" that could not store the save is no answer: the player chose the cloud's game, so autosave must not
  // replace it with this one, and it is offered again.
  OnClickYes = [cloudSave, kept] {
    if (Utils::DataShareSystem::Instance()->ResetGameWithSave(cloudSave)) {
      Cloud::NoteAnswered(cloudSave);
    } else if (kept) {
      kept();
    }
  };
  OnClickNo = [cloudSave, kept] {
    Cloud::NoteAnswered(cloudSave);
    if (kept) kept();
  };
}

void SaveSyncPopup::YesClick() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  MainUiSystem::Instance()->HideCurrentPopup();
  if (OnClickYes) OnClickYes();
}

void SaveSyncPopup::NoClick() {
  MainUiSystem::Instance()->HideCurrentPopup();
  if (OnClickNo) OnClickNo();
}

}  // namespace Crownspire::UI::SaveSettings
