#include "base/digest.h"
#include "base/log.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "game/online/current_save.h"
#include "game/online/saves/save_compress_job.h"
#include "game/online/saves/screens/save_sync_popup.h"
#include "game/ui/navigation/main_ui_system.h"
#include "game/ui/navigation/notices.h"

namespace Crownspire::Cloud {

namespace PrefNames = Utils::PrefNames;
using UI::SaveSettings::SaveSyncPopup;

namespace {

/// Stands for this device in a cloud copy. The device id itself opens the account, so it must not be stored there.
std::string DeviceMark() {
  return Digest::ToHex(Digest::Sha256(SecurePrefs::GetString(PrefNames::NakamaUsedId)));
}

/// Settles once the account's copy may be replaced; rejects, and writes nothing, when it may not.
Promise<> MayReplaceAccountCopy(bool replaceOtherDevice) {
  return NakamaClient::ReadBucketValue(CloudService::NakamaSaveCollection, CloudService::NakamaSaveFbRecord)
      .Then([replaceOtherDevice](const std::string& text) {
        if (text.empty()) return;
        std::optional<Saves::OnlineSaveData> copy;
        try {
          copy = CloudSaveRecord::FromJson(text);
        } catch (const Saves::NewerSaveError& error) {
          Log::Warning("The cloud save is not replaced: {}", error.what());
          throw;
        } catch (const std::exception& error) {
          // Nothing can be lost by replacing a copy that can't be read.
          Log::Warning("A damaged cloud save is replaced: {}", error.what());
          return;
        }
        if (!replaceOtherDevice && copy->DeviceId != DeviceMark() && !IsAnswered(*copy)) {
          Log::Info("The cloud save of another device waits for the player's answer and is not replaced");
          throw std::runtime_error("The cloud save of another device waits for the player's answer");
        }
      });
}

}  // namespace

Promise<> CloudService::SendSaveToCloud(Saves::OnlineSaveData save, std::string_view key, bool replaceOtherDevice) {
  save.DeviceId = DeviceMark();
  const Promise<> written;
  StartRoutine(
      UploadSave(std::move(save), std::string(key), replaceOtherDevice, std::exchange(lastUpload_, written), written));
  return written;
}

Routine CloudService::UploadSave(Saves::OnlineSaveData save, std::string key, bool replaceOtherDevice,
                                 Promise<> earlier, Promise<> written) {
  const Utils::SaveCompressJob job(std::move(save));
  do {
    co_await NextFrame{};
  } while (!job.IsDone() || earlier.IsPending());

  if (job.SaveString().empty()) {
    written.Reject(std::runtime_error("The save could not be compressed"));
  } else if (key != NakamaSaveFbRecord) {
    NakamaClient::WriteBucketValue(NakamaSaveCollection, key, job.SaveString()).Forward(written);
  } else {
    MayReplaceAccountCopy(replaceOtherDevice)
        .Then([key, value = job.SaveString()] {
          return NakamaClient::WriteBucketValue(NakamaSaveCollection, key, value);
        })
        .Forward(written);
  }
}

Promise<OnlineSave> CloudService::LoadOnlineSave() {
  if (!IsFacebookLoggedIn()) return Promise<OnlineSave>::Rejected(std::runtime_error(NeedFbLoginError));
  return NakamaClient::ReadBucketValue(NakamaSaveCollection, NakamaSaveFbRecord).Then([](const std::string& text) {
    if (text.empty()) return OnlineSave{};
    Saves::OnlineSaveData record = CloudSaveRecord::FromJson(text);
    const bool fromOtherDevice = record.DeviceId != DeviceMark();
    return OnlineSave{std::move(record), fromOtherDevice};
  });
}

Promise<> CloudService::CheckOnlineSaves() {
  const Promise<OnlineSave> loaded = LoadOnlineSave();
  loaded.Catch([](const std::exception& error) {
    const auto service = Instance();
    if (dynamic_cast<const Saves::NewerSaveError*>(&error) == nullptr || !service) return;
    if (!std::exchange(service->toldOfNewerCopy_, true)) {
      UI::ShowNotice("CloudNewerPopup", "stored.newer_title", "cloud.newer");
    }
  });
  return loaded.Then([](const OnlineSave& online) {
    if (CurrentSave() == nullptr || !online.FromOtherDevice || IsAnswered(*online.Record)) return;
    // Loading it would write over the newer version's save that this device keeps.
    if (Saves::SaveSystem::Instance()->KeepsNewerSave()) return;
    // An offer that waits or shows is made once, or every check would queue it again behind itself. One that a change
    // of scene takes off the screen unanswered is made again, from the moment it starts to leave.
    const auto service = Instance();
    const Ref<UI::MainUiSystem> ui = UI::MainUiSystem::Instance();
    const bool onScreen = ui->CurrentPopup() == Enums::Popups::SaveSync && !ui->PopupIsLeaving();
    if (service->offerQueued_ || onScreen) return;
    // The boards show the offered save's crowns, not this game's, until the player has declined it. Closing the game
    // is no answer: the copy is offered again at the next launch, and not replaced by this device meanwhile.
    service->offeringSave_ = true;
    service->offerQueued_ = true;
    ui->AddPopupAsLast(Enums::Popups::SaveSync, false, nullptr, [save = *online.Record] {
      if (const auto offering = Instance()) offering->offerQueued_ = false;
      // A "yes" restarts the game, and the restarted game's login writes the loaded save's crowns. A "yes" that
      // could not store the save leaves this game in play, like a "no", though the offer stays open.
      SaveSyncPopup::Instance()->OfferToLoad(save, SaveSyncPopup::TitleType::Detected, [] {
        if (const auto offering = Instance()) offering->ReleaseBoards(&CloudService::offeringSave_);
      });
    });
  });
}

}  // namespace Crownspire::Cloud
