// Feeds the readers of a save, and repairs what they accept. The first byte of an input picks the form of the rest.
#include <cstdlib>
#include <fstream>
#include <set>

#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/saves/lzma_stream.h"
#include "game/economy/saves/save_repair.h"
#include "game/economy/saves/save_stores.h"

namespace Crownspire::Saves {
namespace {

/// The binary file gets its checksum, and the stream its base64, after the mutation, so that damage gets past them.
enum class Form { BinaryFile, JsonFile, CloudText, CloudStream };
constexpr int FormCount = 4;

void Require(bool sound) {
  if (!sound) std::abort();
}

std::optional<OnlineSaveData> ReadFile(const std::string& name, const std::string& bytes) {
  static const Files::TemporaryFolder folder;
  const std::string path = folder.Path() + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return TryLoadFromTextFile(path);
}

std::optional<OnlineSaveData> ReadCloudText(const std::string& text) {
  try {
    return OnlineSaveData::Decompress(text);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::optional<OnlineSaveData> Read(Form form, const std::string& bytes) {
  if (form == Form::BinaryFile) return ReadFile("file.sv", Files::Seal(bytes));
  if (form == Form::JsonFile) return ReadFile("Save.json", bytes);
  return ReadCloudText(form == Form::CloudText ? bytes : Digest::ToBase64(bytes));
}

void CheckDate(const std::string& text) {
  if (const std::optional<DateTime> date = ReadDate(text)) Require(ReadDate(DateText(*date)) == date);
}

/// A repaired save holds what the managers rely on, and both files can store it again.
void RepairAndCheck(OnlineSaveData save) {
  const auto& cities = Locations::LocationsList::Shipped();
  RepairSave(save, cities);
  Require(save.Locations.size() == cities.Locations.size());
  std::set<std::string> buildings;
  for (const LocationSaveData& city : save.Locations) {
    Require(std::ssize(city.Improvements) == cities.GetByName(city.Name)->ImprovementCount());
    CheckDate(city.TowerBonusEndTime);
    for (const UserBuildingSaveData& building : city.UserBuildings) {
      Require(buildings.insert(building.Name).second);
      CheckDate(building.UpgradeEndDate);
    }
  }
  Require(OnlineSaveData::FromBinary(save.ToBinary()) == save);
  Require(OnlineSaveData::FromJson(Json::Parse(save.ToJson().Dump())).Gems == save.Gems);
}

std::string SeedFor(Form form) {
  const std::string date = "2024-03-07T14:05:09.1234567Z";
  const UserBuildingSaveData wonder{{"Stonehenge", {-7, -11, 0}}, 2, true, 1, date, date};
  const UserBuildingSaveData cafe{{"Cafe", {1, 2, 0}}, 3, false, 1, date, date, false, 4.5, date};
  OnlineSaveData save;
  save.Locations = {
      {.Name = "Megapolis", .Capital = 1e9, .UserBuildings = {cafe, wonder}, .ImprovementsRanges = {-1, 1, 3, 3}},
      {.Name = "Egypt", .TowerBonusEndTime = date, .UserBuildings = {wonder}}};
  save.Wonders = {{"Stonehenge", 1}};
  save.Quests = {"Quest"};
  if (form == Form::BinaryFile) return save.ToBinary();
  if (form == Form::JsonFile) return save.ToJson().Dump();
  return form == Form::CloudText ? save.Compress() : LzmaStream::Pack(save.ToJson().Dump());
}

}  // namespace
}  // namespace Crownspire::Saves

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Now and then it starts afresh from a valid save, so no seed files need keeping.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  using namespace Crownspire::Saves;
  if (seed % 64 != 0) return LLVMFuzzerMutate(data, size, maxSize);
  const auto form = static_cast<Form>(seed / 64 % FormCount);
  return (static_cast<char>(form) + SeedFor(form)).copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Crownspire::Saves;
  if (size == 0) return 0;
  const auto form = static_cast<Form>(data[0] % FormCount);
  if (const auto save = Read(form, std::string(data + 1, data + size))) RepairAndCheck(*save);
  return 0;
}
