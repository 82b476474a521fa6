#pragma once

#include <optional>
#include <string>

#include "game/economy/saves/save_data.h"

/// The two stores on this device: the save file, and a copy in the secure preferences.
namespace Crownspire::Saves {

/// "Save.json" in the development build, which holds JSON; otherwise "file.sv", which holds the binary form.
std::string GetSavePath();

/// Whether the text has the form of the login id that an installation makes for itself.
bool IsDeviceId(const std::string& id);

/// Replaces the file as a whole. Throws when that fails, and leaves the old one as it was.
void SaveToTextFile(const std::string& path, const OnlineSaveData& save);
/// A file that can't be read, or that a newer version of the game wrote, is logged and gives none.
std::optional<OnlineSaveData> TryLoadFromTextFile(const std::string& path);

/// Also notes that the file, as it is now, is older than this copy. Tells whether it reached the disk.
bool SaveToPrefs(const OnlineSaveData& save);
std::optional<OnlineSaveData> TryLoadFromPrefs();

/// A failure of either store is logged. Tells whether the next load will give this record.
bool SaveToFileAndPrefs(const OnlineSaveData& save);

enum class LoadOutcome {
  /// There was no game stored.
  New,
  /// The newest game stored.
  Newest,
  /// A store was damaged, and a copy of the game as new as the one it held took its place.
  Repaired,
  /// A store was damaged, and an older copy of the game took its place.
  RolledBack,
  /// Games were stored, but none could be read.
  Lost,
  /// A store holds a game from a newer version of the game. None is loaded, and the stores must be left as they are.
  Newer,
};

struct StoredGame {
  std::optional<OnlineSaveData> Save;
  LoadOutcome Outcome = LoadOutcome::New;
};

/// The newest record that can be read, falling back on each store's previous generation. Unreadable files are set
/// aside; a newer version's save in either store is left where it is, and gives none.
StoredGame LoadFromStores();
void DeleteStores();

}  // namespace Crownspire::Saves
