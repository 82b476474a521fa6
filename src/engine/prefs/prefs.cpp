/*
 * Keeps two maps of text values in memory, one for each PrefKind, and moves them to and from
 * sealed JSON files. Getters and setters touch the maps alone; a setter that alters something
 * marks its store changed, and Update or a flush later saves the whole store. Open fills both
 * stores, and needs the user's folders open first, since UserFolders::Data throws otherwise.
 * Loading tries the present file, then the previous generation, and the encrypted store is tried
 * under each stored key. The stores are shared without a lock, so calls must not overlap between
 * threads.
 */
#include "engine/prefs/prefs.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/prefs/cipher.h"
#include "engine/prefs/user_folders.h"

namespace Crownspire {
namespace {

constexpr float BatchSeconds = 3;

using Values = std::map<std::string, std::string, std::less<>>;

struct Store {
  Values Entries;
  /// Empty for a store in memory.
  std::string Path;
  /// Empty for a store that isn't encrypted.
  std::string Key;
  bool Changed = false;
};

template <PrefKind Kind>
Store store;
float secondsWaited = 0;
bool tamperingAlarm = false;
PrefFiles::Found secureFound = PrefFiles::Found::Nothing;

/// What `parse` makes of a sealed file. One that it gives none for, or that can't be read, is set aside.
template <class Parse>
auto ReadOrSetAside(const std::string& path, Parse parse) -> decltype(parse(std::string())) {
  // A missing file is no damage: it gives none without a warning.
  if (!Files::Exists(path)) return std::nullopt;
  std::string problem = "it is damaged";
  try {
    if (const auto bytes = Files::Unseal(Files::Read(path).value_or(""))) {
      if (auto result = parse(*bytes)) return result;
    }
  } catch (const std::runtime_error& error) {
    problem = error.what();
  }
  Log::Warning("Can't use {} ({}); it was set aside as {}", path, problem, Files::SetAside(path));
  return std::nullopt;
}

/// What `parse` makes of the newest generation of a sealed file that it takes. Each one that it refuses is set aside.
template <class Parse>
auto ReadNewestSound(const std::string& path, Parse parse, PrefFiles::Found& found) -> decltype(parse(std::string())) {
  const std::string previous = Files::PreviousOf(path);
  // Asked before reading, because a refused file is moved away and would then seem never to have
  // existed.
  const bool anyThere = Files::Exists(path) || Files::Exists(previous);
  found = PrefFiles::Found::Sound;
  if (auto result = ReadOrSetAside(path, parse)) return result;
  if (auto result = ReadOrSetAside(previous, parse)) {
    Log::Warning("{} came back from its previous generation", path);
    found = PrefFiles::Found::Previous;
    return result;
  }
  found = anyThere ? PrefFiles::Found::Damaged : PrefFiles::Found::Nothing;
  return std::nullopt;
}

std::optional<Values> ParseEntries(const std::string& bytes, const std::string& key) {
  const std::optional<std::string> text = key.empty() ? bytes : Cipher::Decrypt(key, bytes);
  // A wrong key ends here with none, which lets LoadSecure go on to the next one.
  if (!text) return std::nullopt;
  Values values;
  for (const auto& [name, value] : Json::Parse(*text, "Preferences").Members()) values[name] = value.AsString();
  return values;
}

/// The installation's key is kept twice, since without it nothing in the encrypted store can be read.
std::vector<std::string> StoredKeys(const std::string& path) {
  std::vector<std::string> keys;
  for (const std::string& copy : {path, Files::PreviousOf(path)}) {
    const auto key = ReadOrSetAside(copy, [](const std::string& bytes) {
      return bytes.size() == Cipher::KeySize ? std::optional(bytes) : std::nullopt;
    });
    // The main copy comes first, and two equal copies count as one key, so no file is tried twice
    // under the same key.
    if (key && std::ranges::find(keys, *key) == keys.end()) keys.push_back(*key);
  }
  return keys;
}

/// Both copies of the key end up holding the one in use. A copy with another key is set aside, not overwritten.
void KeepKey(const std::string& path, const std::string& key) {
  const auto holdsKey = [&](const std::string& copy) { return Files::Unseal(Files::Read(copy).value_or("")) == key; };
  if (!holdsKey(path)) {
    if (Files::Exists(path)) Files::SetAside(path);
    Files::Write(path, Files::Seal(key));
  }
  const std::string previous = Files::PreviousOf(path);
  // A failure with the second copy is only logged, while one with the first isn't caught here.
  Log::Guarded("keeping a second copy of the installation key", [&] {
    if (holdsKey(previous)) return;
    if (Files::Exists(previous)) Files::SetAside(previous);
    Files::Write(previous, Files::Seal(key));
  });
}

Store Load(const std::string& path, PrefFiles::Found& found) {
  const auto entries = ReadNewestSound(
      path, [](const std::string& bytes) { return ParseEntries(bytes, ""); }, found);
  return {entries.value_or(Values()), path, ""};
}

/// The encrypted store, under whichever copy of the key opens it.
Store LoadSecure(const std::string& path, const std::string& keyPath, PrefFiles::Found& found) {
  const std::vector<std::string> keys = StoredKeys(keyPath);
  std::string used;
  const auto entries = ReadNewestSound(
      path,
      [&](const std::string& bytes) -> std::optional<Values> {
        for (const std::string& key : keys) {
          if (auto values = ParseEntries(bytes, key)) {
            used = key;
            return values;
          }
        }
        return std::nullopt;
      },
      found);
  // No key has opened a file, either because there was no file or because none of the keys fitted.
  // The first stored key is then kept rather than replaced; random bytes are drawn only when
  // neither copy gave a key.
  if (used.empty()) used = keys.empty() ? Digest::RandomBytes(Cipher::KeySize) : keys.front();
  KeepKey(keyPath, used);
  return {entries.value_or(Values()), path, used};
}

// Writes every entry, not just the changed ones. The encrypted store gets a new nonce with each
// save, as Encrypt draws one.
void Save(const Store& saved) {
  Json json = Json::Object();
  for (const auto& [name, value] : saved.Entries) json.Set(name, value);
  Files::WriteSealed(saved.Path, saved.Key.empty() ? json.Dump() : Cipher::Encrypt(saved.Key, json.Dump()));
}

template <class Number>
Number ParseOr(const std::string& text, Number fallback) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12x", an empty text and a value out of range all give
  // the fallback. So "3000000000" fails as an int but can be read as an int64.
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

template <PrefKind Kind>
bool PrefStore<Kind>::GetBool(std::string_view key, bool fallback) {
  // Flags are kept as numbers, so any whole number but 0 that fits an int reads as true.
  return GetInt(key, fallback ? 1 : 0) != 0;
}

template <PrefKind Kind>
int PrefStore<Kind>::GetInt(std::string_view key, int fallback) {
  return ParseOr(GetString(key), fallback);
}

template <PrefKind Kind>
std::int64_t PrefStore<Kind>::GetInt64(std::string_view key, std::int64_t fallback) {
  return ParseOr(GetString(key), fallback);
}

template <PrefKind Kind>
float PrefStore<Kind>::GetFloat(std::string_view key, float fallback) {
  return ParseOr(GetString(key), fallback);
}

template <PrefKind Kind>
double PrefStore<Kind>::GetDouble(std::string_view key, double fallback) {
  return ParseOr(GetString(key), fallback);
}

template <PrefKind Kind>
std::string PrefStore<Kind>::GetString(std::string_view key, std::string_view fallback) {
  const auto entry = store<Kind>.Entries.find(key);
  return entry != store<Kind>.Entries.end() ? entry->second : std::string(fallback);
}

template <PrefKind Kind>
void PrefStore<Kind>::SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}

template <PrefKind Kind>
void PrefStore<Kind>::SetInt(std::string_view key, int value) {
  SetInt64(key, value);
}

template <PrefKind Kind>
void PrefStore<Kind>::SetInt64(std::string_view key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

template <PrefKind Kind>
void PrefStore<Kind>::SetFloat(std::string_view key, float value) {
  // Widening loses nothing: 0.1f is stored as 0.10000000149011612 and parses back to the same
  // float.
  SetDouble(key, value);
}

template <PrefKind Kind>
void PrefStore<Kind>::SetDouble(std::string_view key, double value) {
  SetString(key, fmt::format("{}", value));
}

template <PrefKind Kind>
void PrefStore<Kind>::SetString(std::string_view key, std::string_view value) {
  // One lookup serves both cases. A new key counts as a change even when its value is empty, while
  // setting the same value again leaves the store unmarked and spares a write.
  const auto [entry, added] = store<Kind>.Entries.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  entry->second = value;
  store<Kind>.Changed = true;
}

template <PrefKind Kind>
bool PrefStore<Kind>::HasKey(std::string_view key) {
  return store<Kind>.Entries.contains(key);
}

template <PrefKind Kind>
void PrefStore<Kind>::DeleteKey(std::string_view key) {
  if (store<Kind>.Entries.erase(std::string(key)) > 0) store<Kind>.Changed = true;
}

template <PrefKind Kind>
void PrefStore<Kind>::DeleteAll() {
  store<Kind>.Entries.clear();
  store<Kind>.Changed = true;
}

template <PrefKind Kind>
bool PrefStore<Kind>::Flush() {
  Store& flushed = store<Kind>;
  // A store in memory skips the save and counts as flushed. When the save fails, Changed stays
  // set, so a later flush tries again.
  if (flushed.Changed && !flushed.Path.empty() && !Log::Guarded("saving preferences", [&] { Save(flushed); })) {
    return false;
  }
  flushed.Changed = false;
  return true;
}

// The member templates are defined in this file alone, so these two instantiations are what other
// files link to.
template class PrefStore<PrefKind::Plain>;
template class PrefStore<PrefKind::Secure>;

void PrefFiles::Open() {
  const std::string& data = UserFolders::Data();
  Found plainFound{};
  store<PrefKind::Plain> = Load(UserFolders::Config() + "/prefs", plainFound);
  const std::string securePath = data + "/secure-prefs";
  // Must be asked before LoadSecure, which moves a refused file away.
  const bool wasThere = Files::Exists(securePath);
  store<PrefKind::Secure> = LoadSecure(securePath, data + "/install-key", secureFound);
  // Only a file that fails its checks is set aside.
  tamperingAlarm = wasThere && !Files::Exists(securePath);
  secondsWaited = 0;
}

// Emptying the stores also clears their paths, so later values stay in memory until the next Open.
void PrefFiles::Close() {
  Flush();
  store<PrefKind::Plain> = {};
  store<PrefKind::Secure> = {};
}

// The time runs from the first unsaved change, and later changes don't restart it: at 60 frames a
// second, the batch goes out after about 180 frames. A failed flush also resets the clock, so the
// next try comes three seconds later.
void PrefFiles::Update(float seconds) {
  if (!store<PrefKind::Plain>.Changed && !store<PrefKind::Secure>.Changed) return;
  secondsWaited += seconds;
  if (secondsWaited >= BatchSeconds) Flush();
}

PrefFiles::Found PrefFiles::SecureFound() {
  return secureFound;
}

void PrefFiles::ForgetPrevious() {
  Flush();
  for (const std::string& path : {store<PrefKind::Plain>.Path, store<PrefKind::Secure>.Path}) {
    if (!path.empty())
      Log::Guarded("forgetting the preferences before", [&] { Files::Remove(Files::PreviousOf(path)); });
  }
}

bool PrefFiles::TakeTamperingAlarm() {
  return std::exchange(tamperingAlarm, false);
}

bool PrefFiles::Flush() {
  secondsWaited = 0;
  const bool plainSaved = Prefs::Flush();
  // SecurePrefs stands first in the condition, so it is flushed even when the plain store failed.
  return SecurePrefs::Flush() && plainSaved;
}

}  // namespace Crownspire
