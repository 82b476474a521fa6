#include "base/digest.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "game/online/current_save.h"
#include "game/online/saves/save_compress_job.h"
#include "game/online/saves/screens/save_sync_popup.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::Cloud {

namespace PrefNames = Utils::PrefNames;
using UI::SaveSettings::SaveSyncPopup;

namespace {

/// Stands for this device in a cloud copy. The device id itself opens the account, so it must not be stored there.
std::string DeviceMark() {
  return Digest::ToHex(Digest::Sha256(SecurePrefs::GetString(PrefNames::NakamaUsedId)));
}

}  // namespace

Promise<> CloudService::SendSaveToCloud(Saves::OnlineSaveData save, std::string_view key) {
  save.DeviceId = DeviceMark();
  const Promise<> written;
  StartRoutine(UploadSave(std::move(save), std::string(key), std::exchange(lastUpload_, written), written));
  return written;
}

Routine CloudService::UploadSave(Saves::OnlineSaveData save, std::string key, Promise<> earlier, Promise<> written) {
  const Utils::SaveCompressJob job(std::move(save));
  do {
    co_await NextFrame{};
  } while (!job.IsDone() || earlier.IsPending());

  if (job.SaveString().empty()) {
    written.Reject(std::runtime_error("The save could not be compressed"));
  } else {
    NakamaClient::WriteBucketValue(NakamaSaveCollection, key, job.SaveString()).Forward(written);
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
  return LoadOnlineSave().Then([](const OnlineSave& online) {
    if (CurrentSave() == nullptr || !online.FromOtherDevice) return;
    const std::string fingerprint = SaveFingerprint(*online.Record);
    if (fingerprint == SecurePrefs::GetString(PrefNames::LastCloudSaveData)) return;

    SecurePrefs::SetString(PrefNames::LastCloudSaveData, fingerprint);
    // The boards show the offered save's crowns, not this game's, until the player has declined it.
    Instance()->offeringSave_ = true;
    UI::MainUiSystem::Instance()->AddPopupAsLast(Enums::Popups::SaveSync, false, nullptr, [save = *online.Record] {
      SaveSyncPopup& popup = *SaveSyncPopup::Instance();
      popup.OfferToLoad(save, SaveSyncPopup::TitleType::Detected);
      // A "yes" restarts the game, and the restarted game's login writes the loaded save's crowns. A "yes" that
      // could not store the save leaves this game in play, like a "no".
      const auto release = [] {
        if (const auto service = Instance()) service->ReleaseBoards(&CloudService::offeringSave_);
      };
      popup.OnClickYes = [save, release] {
        if (!Utils::DataShareSystem::Instance()->ResetGameWithSave(save)) release();
      };
      popup.OnClickNo = release;
    });
  });
}

}  // namespace Crownspire::Cloud
