#include "engine/prefs/prefs.h"

#include <charconv>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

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

/// What `parse` makes of a sealed file. One that it gives none for, or that can't be read, is set aside.
template <class Parse>
auto ReadOrSetAside(const std::string& path, Parse parse) -> decltype(parse(std::string())) {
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

std::string InstallationKey(const std::string& path) {
  const auto stored = ReadOrSetAside(path, [](const std::string& bytes) {
    return bytes.size() == Cipher::KeySize ? std::optional(bytes) : std::nullopt;
  });
  if (stored) return *stored;
  std::string key = Digest::RandomBytes(Cipher::KeySize);
  Files::Write(path, Files::Seal(key));
  return key;
}

Store Load(const std::string& path, const std::string& key) {
  const auto entries = ReadOrSetAside(path, [&](const std::string& bytes) -> std::optional<Values> {
    const std::optional<std::string> text = key.empty() ? bytes : Cipher::Decrypt(key, bytes);
    if (!text) return std::nullopt;
    Values values;
    for (const auto& [name, value] : Json::Parse(*text, "Preferences").Members()) values[name] = value.AsString();
    return values;
  });
  return {entries.value_or(Values()), path, key};
}

void Save(const Store& saved) {
  Json json = Json::Object();
  for (const auto& [name, value] : saved.Entries) json.Set(name, value);
  Files::Write(saved.Path, Files::Seal(saved.Key.empty() ? json.Dump() : Cipher::Encrypt(saved.Key, json.Dump())));
}

template <class Number>
Number ParseOr(const std::string& text, Number fallback) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

template <PrefKind Kind>
bool PrefStore<Kind>::GetBool(std::string_view key, bool fallback) {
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
  SetDouble(key, value);
}

template <PrefKind Kind>
void PrefStore<Kind>::SetDouble(std::string_view key, double value) {
  SetString(key, fmt::format("{}", value));
}

template <PrefKind Kind>
void PrefStore<Kind>::SetString(std::string_view key, std::string_view value) {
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
  if (flushed.Changed && !flushed.Path.empty() && !Log::Guarded("saving preferences", [&] { Save(flushed); })) {
    return false;
  }
  flushed.Changed = false;
  return true;
}

template class PrefStore<PrefKind::Plain>;
template class PrefStore<PrefKind::Secure>;

void PrefFiles::Open() {
  const std::string& data = UserFolders::Data();
  store<PrefKind::Plain> = Load(UserFolders::Config() + "/prefs", "");
  const std::string securePath = data + "/secure-prefs";
  const bool wasThere = Files::Exists(securePath);
  store<PrefKind::Secure> = Load(securePath, InstallationKey(data + "/install-key"));
  // Only a file that fails its checks is set aside.
  tamperingAlarm = wasThere && !Files::Exists(securePath);
  secondsWaited = 0;
}

void PrefFiles::Close() {
  Flush();
  store<PrefKind::Plain> = {};
  store<PrefKind::Secure> = {};
}

void PrefFiles::Update(float seconds) {
  if (!store<PrefKind::Plain>.Changed && !store<PrefKind::Secure>.Changed) return;
  secondsWaited += seconds;
  if (secondsWaited >= BatchSeconds) Flush();
}

bool PrefFiles::TakeTamperingAlarm() {
  return std::exchange(tamperingAlarm, false);
}

bool PrefFiles::Flush() {
  secondsWaited = 0;
  const bool plainSaved = Prefs::Flush();
  return SecurePrefs::Flush() && plainSaved;
}

}  // namespace Crownspire
