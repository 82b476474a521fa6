/*
 * Turns a save into the JSON text kept in the cloud and back, and remembers the fingerprint of the
 * copy the player last answered.
 */
#include "game/online/saves/cloud_save_record.h"

#include <fmt/core.h>

#include "base/json.h"
#include "base/numbers.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/storage/pref_names.h"

namespace Crownspire::Cloud {

std::string CloudSaveRecord::ToJson() const {
  return Json::Object({{"Save", Save}}).Dump();
}

Saves::OnlineSaveData CloudSaveRecord::FromJson(std::string_view json) {
  auto save = Saves::OnlineSaveData::Decompress(Json::Parse(json, "The cloud save")["Save"].AsString());
  // Every member has a default, so any JSON object at all would pass for a new game.
  if (save.Locations.empty()) throw std::runtime_error("The cloud save holds no city");
  return save;
}

// Device "ab" with 120 gems and a prestige of 3.5 gives "ab_120_3.50".
std::string SaveFingerprint(const Saves::OnlineSaveData& save) {
  return fmt::format("{}_{}_{}", save.DeviceId, save.Gems, ToFixed(save.Prestige, 2));
}

bool IsAnswered(const Saves::OnlineSaveData& copy) {
  return SaveFingerprint(copy) == SecurePrefs::GetString(Utils::PrefNames::LastCloudSaveData);
}

void NoteAnswered(const Saves::OnlineSaveData& copy) {
  // Only the latest answer is kept, so a copy answered before it counts as unanswered again.
  SecurePrefs::SetString(Utils::PrefNames::LastCloudSaveData, SaveFingerprint(copy));
  SecurePrefs::Flush();
}

}  // namespace Crownspire::Cloud
