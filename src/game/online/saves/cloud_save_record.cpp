#include "game/online/saves/cloud_save_record.h"

#include <fmt/core.h>

#include "base/json.h"
#include "base/numbers.h"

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

std::string SaveFingerprint(const Saves::OnlineSaveData& save) {
  return fmt::format("{}_{}_{}", save.DeviceId, save.Gems, ToFixed(save.Prestige, 2));
}

}  // namespace Crownspire::Cloud
