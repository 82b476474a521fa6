#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Crownspire {

enum class PrefKind { Plain, Secure };

/// Small values kept by name between runs. Use it as `Prefs::` or `SecurePrefs::`.
///
/// A getter gives the fallback when the key is absent or its value isn't of that type.
template <PrefKind Kind>
class PrefStore {
 public:
  static bool GetBool(std::string_view key, bool fallback = false);
  static int GetInt(std::string_view key, int fallback = 0);
  static std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static double GetDouble(std::string_view key, double fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");

  static void SetBool(std::string_view key, bool value);
  static void SetInt(std::string_view key, int value);
  static void SetInt64(std::string_view key, std::int64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetDouble(std::string_view key, double value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes the changes now instead of with the next batch. A failure is logged, gives false and keeps them waiting.
  static bool Flush();
};

using Prefs = PrefStore<PrefKind::Plain>;
/// Encrypted and authenticated under a key that is made once for each installation.
using SecurePrefs = PrefStore<PrefKind::Secure>;

/// The files behind both stores. While they aren't open, the stores work in memory alone.
namespace PrefFiles {

/// How `Open` found a store's files.
enum class Found {
  Nothing,
  Sound,
  /// The present file was damaged or missing, and the generation before it serves.
  Previous,
  /// No generation could be read: the store starts empty.
  Damaged,
};

/// Reads both from the user's folders. A damaged file is set aside, and the generation before it takes its place.
void Open();
Found SecureFound();
/// Flushes and empties both.
void Close();
/// Call it every frame: changes are written in batches, a few seconds after the first.
void Update(float seconds);
bool Flush();
/// Flushes, and drops the generations before the present files, for a change that going back must not undo.
void ForgetPrevious();
/// True once, after `Open` has found the encrypted file changed from outside.
bool TakeTamperingAlarm();

}  // namespace PrefFiles
}  // namespace Crownspire
