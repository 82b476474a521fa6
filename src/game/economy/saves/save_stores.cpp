#include "game/economy/saves/save_stores.h"

#include <regex>
#include <stdexcept>

#include "base/build_info.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/core/application.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/user_folders.h"
#include "game/foundation/storage/pref_names.h"

namespace Crownspire::Saves {
namespace {

namespace PrefNames = Utils::PrefNames;

std::string Checksum(std::string_view bytes) {
  return Digest::ToHex(Digest::Sha256(bytes));
}

OnlineSaveData RecordOf(const Json& json) {
  if (!json["Locations"].IsArray()) json.Fail("is not a save record");
  return OnlineSaveData::FromJson(json);
}

/// The readable file ends in a checksum of its record, which a developer who edits the file simply deletes.
std::string EncodeReadable(const OnlineSaveData& save) {
  Json json = save.ToJson();
  json.Set("Checksum", Checksum(json.Dump()));
  return json.Dump(Application::Get().IsEditor ? 2 : -1);
}

OnlineSaveData DecodeReadable(const std::string& bytes) {
  const Json json = Json::Parse(bytes, "The save file");
  Json record = Json::Object();
  for (const auto& [name, value] : json.Members()) {
    if (name != "Checksum") record.Set(name, value);
  }
  if (json.Has("Checksum") && json["Checksum"].AsString() != Checksum(record.Dump())) json.Fail("fails its checksum");
  return RecordOf(json);
}

OnlineSaveData DecodeSealed(const std::string& bytes) {
  const std::optional<std::string> record = Files::Unseal(bytes);
  if (!record) throw std::runtime_error("The save file fails its checksum");
  return OnlineSaveData::FromBinary(*record);
}

bool IsReadableForm(const std::string& path) {
  return path.ends_with(".json");
}

/// Tells one state of the file from any other; empty when there is none to be read.
std::string FileChecksum() {
  std::optional<std::string> bytes;
  Log::Guarded("reading the save file", [&] { bytes = Files::Read(GetSavePath()); });
  return bytes ? Checksum(*bytes) : "";
}

/// Never empty, which stands for not knowing.
std::string PreviousFileChecksum() {
  std::optional<std::string> bytes;
  Log::Guarded("reading the previous save file", [&] { bytes = Files::Read(Files::PreviousOf(GetSavePath())); });
  return bytes ? Checksum(*bytes) : "none";
}

bool WritePreferenceCopy(const OnlineSaveData& save) {
  SecurePrefs::SetString(PrefNames::SaveData, save.ToJson().Dump());
  SecurePrefs::SetString(PrefNames::SaveFileBeforeCopy, PreviousFileChecksum());
  return SecurePrefs::Flush();
}

/// What one store holds.
struct Held {
  std::optional<OnlineSaveData> Save;
  /// A newer version of the game wrote it.
  bool Newer = false;
};

/// Reads a store; any failure but a newer version's save is logged as damage.
template <class Decode>
Held ReadStore(std::string_view what, Decode&& decode) {
  Held held;
  Log::Guarded(what, [&] {
    try {
      held.Save = decode();
    } catch (const NewerSaveError& error) {
      Log::Warning("{}: kept as it is", error.what());
      held.Newer = true;
    }
  });
  return held;
}

Held ReadFile(const std::string& path) {
  return ReadStore("reading the save file", [&]() -> std::optional<OnlineSaveData> {
    const auto bytes = Files::Read(path);
    if (!bytes) return std::nullopt;
    return IsReadableForm(path) ? DecodeReadable(*bytes) : DecodeSealed(*bytes);
  });
}

Held ReadPrefs() {
  const std::string text = SecurePrefs::GetString(PrefNames::SaveData);
  if (text.empty()) return {};
  return ReadStore("reading the save", [&] { return RecordOf(Json::Parse(text, "The save in the preferences")); });
}

/// Another installation's file, copied over this one's, would bring in its game in place of this device's.
bool IsForeign(const OnlineSaveData& save) {
  const std::string own = SecurePrefs::GetString(PrefNames::NakamaUsedId);
  if (own.empty() || !IsDeviceId(save.DeviceId) || save.DeviceId == own) return false;
  Log::Warning("The save file was written by another installation");
  return true;
}

/// A newer version's file is neither read nor set aside.
Held LoadFromFile(const std::string& path) {
  Held held = ReadFile(path);
  if (held.Save && IsForeign(*held.Save)) held.Save.reset();
  if (!held.Save && !held.Newer && Files::Exists(path)) {
    Log::Warning("Save file corrupted");
    Log::Guarded("setting the save file aside",
                 [&] { Log::Info("The save file was set aside as {}", Files::SetAside(path)); });
    // The next file takes its place without becoming a generation before, so that no longer tells the copy's age.
    if (path == GetSavePath()) SecurePrefs::DeleteKey(PrefNames::SaveFileBeforeCopy);
  }
  return held;
}

StoredGame NewerGameKept() {
  Log::Warning("A save from a newer version of the game is kept, and no game is loaded from this device");
  return {std::nullopt, LoadOutcome::Newer};
}

}  // namespace

bool IsDeviceId(const std::string& id) {
  static const std::regex form("[0-9]+-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  return std::regex_match(id, form);
}

std::string GetSavePath() {
  return UserFolders::Data() + (BuildInfo::IsDevelopment() ? "/Save.json" : "/file.sv");
}

void SaveToTextFile(const std::string& path, const OnlineSaveData& save) {
  if (IsReadableForm(path)) return Files::Write(path, EncodeReadable(save));
  Files::WriteSealed(path, save.ToBinary());
}

std::optional<OnlineSaveData> TryLoadFromTextFile(const std::string& path) {
  return ReadFile(path).Save;
}

bool SaveToPrefs(const OnlineSaveData& save) {
  SecurePrefs::SetString(PrefNames::OutdatedSaveFile, FileChecksum());
  return WritePreferenceCopy(save);
}

std::optional<OnlineSaveData> TryLoadFromPrefs() {
  return ReadPrefs().Save;
}

bool SaveToFileAndPrefs(const OnlineSaveData& save) {
  if (!Log::Guarded("writing the save file", [&] { SaveToTextFile(GetSavePath(), save); })) return SaveToPrefs(save);
  SecurePrefs::DeleteKey(PrefNames::OutdatedSaveFile);
  WritePreferenceCopy(save);
  return true;
}

StoredGame LoadFromStores() {
  Log::Info("Load from file");
  const std::string path = GetSavePath();
  const bool fileThere = Files::Exists(path);
  const std::string fileBeforeCopy = SecurePrefs::GetString(PrefNames::SaveFileBeforeCopy);
  Held fromFile = LoadFromFile(path);
  // A newer game in either store is kept whole, so none of this game's is played in its place.
  Held fromPrefs = ReadPrefs();
  if (fromFile.Newer || fromPrefs.Newer) return NewerGameKept();
  const std::string outdated = SecurePrefs::GetString(PrefNames::OutdatedSaveFile);
  const bool fileIsNewest = outdated.empty() || outdated != FileChecksum();
  const bool prefsRolledBack = PrefFiles::SecureFound() == PrefFiles::Found::Previous;
  if (fromFile.Save && fileIsNewest) return {std::move(fromFile.Save), LoadOutcome::Newest};

  Log::Info("Load from prefs");
  const std::string previous = Files::PreviousOf(path);
  const bool previousThere = Files::Exists(previous);
  // A file with a generation before it was there, and can't be read or is gone.
  const bool fileLost = !fromFile.Save && (fileThere || previousThere);
  if (fromPrefs.Save) {
    // The file may have been written after the copy, when the game lost the focus: then its last minutes are gone.
    const bool fileWrittenSince = fileBeforeCopy.empty() || fileBeforeCopy != PreviousFileChecksum();
    const LoadOutcome lostFile = fileWrittenSince ? LoadOutcome::RolledBack : LoadOutcome::Repaired;
    const LoadOutcome outcome = prefsRolledBack ? LoadOutcome::RolledBack : (fileLost ? lostFile : LoadOutcome::Newest);
    return {std::move(fromPrefs.Save), outcome};
  }
  // The preference copy that was newer than the file is gone.
  if (fromFile.Save) return {std::move(fromFile.Save), LoadOutcome::RolledBack};

  if (previousThere) {
    Log::Info("Load from the previous save file");
    Held fromPrevious = LoadFromFile(previous);
    if (fromPrevious.Newer) return NewerGameKept();
    if (fromPrevious.Save) return {std::move(fromPrevious.Save), LoadOutcome::RolledBack};
  }
  const bool anyThere = fileThere || previousThere || PrefFiles::SecureFound() == PrefFiles::Found::Damaged;
  return {std::nullopt, anyThere ? LoadOutcome::Lost : LoadOutcome::New};
}

void DeleteStores() {
  SecurePrefs::DeleteKey(PrefNames::SaveData);
  SecurePrefs::DeleteKey(PrefNames::OutdatedSaveFile);
  SecurePrefs::DeleteKey(PrefNames::SaveFileBeforeCopy);
  PrefFiles::ForgetPrevious();
  Files::Remove(GetSavePath());
  Files::Remove(Files::PreviousOf(GetSavePath()));
}

}  // namespace Crownspire::Saves
