/*
 * Puts a cache of typed values in front of Prefs, so that repeated reads are answered from memory.
 * A write updates the cache and Prefs under one lock, and a read fills the cache from Prefs the
 * first time. CommitChanges only flushes Prefs, because writes have already reached it.
 */
#include "game/foundation/storage/simple_storage.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "base/numbers.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/run_state.h"

namespace Crownspire::Utils::SimpleStorage {
namespace {

struct Cache : std::map<std::string, std::any> {};

// Recursive because Write, Read and GetDateTime hold it while they call functions that lock it
// again; a plain mutex would deadlock there.
std::recursive_mutex locker;

template <class Store>
void Write(const std::string& key, std::any data, Store store) {
  const std::scoped_lock lock(locker);
  AddToCache(key, std::move(data));
  store();
}

template <class Load>
auto Read(const std::string& key, Load load) {
  const std::scoped_lock lock(locker);
  // A default is cached like a stored value: if the key is missing, GetInt with 5 and then with 7
  // returns 5 both times.
  if (!RunState<Cache>().contains(key)) AddToCache(key, load());
  // The cast needs exactly the type that was cached, so a key saved with SaveInt and then read
  // with GetFloat throws std::bad_any_cast.
  return std::any_cast<decltype(load())>(GetFromCache(key));
}

}  // namespace

void SaveBool(const std::string& key, bool data) {
  Write(key, data, [&] { Prefs::SetInt(key, data ? 1 : 0); });
}

void SaveInt(const std::string& key, int data) {
  Write(key, data, [&] { Prefs::SetInt(key, data); });
}

void SaveFloat(const std::string& key, float data) {
  Write(key, data, [&] { Prefs::SetFloat(key, data); });
}

void SaveString(const std::string& key, const std::string& data) {
  Write(key, data, [&] { Prefs::SetString(key, data); });
}

void SaveDateTime(const std::string& key, DateTime data) {
  // Kept as decimal text because the tick count has 64 bits.
  Write(key, data, [&] { Prefs::SetString(key, std::to_string(data.Ticks)); });
}

bool GetBool(const std::string& key, bool defaultValue) {
  return Read(key, [&] { return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1; });
}

int GetInt(const std::string& key, int defaultValue) {
  return Read(key, [&] { return Prefs::GetInt(key, defaultValue); });
}

float GetFloat(const std::string& key, float defaultValue) {
  return Read(key, [&] { return Prefs::GetFloat(key, defaultValue); });
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
  return Read(key, [&] { return Prefs::GetString(key, defaultValue); });
}

std::optional<DateTime> GetDateTime(const std::string& key) {
  const std::scoped_lock lock(locker);
  // A missing date is reported without caching anything, so the next call looks in Prefs again.
  if (!RunState<Cache>().contains(key) && Prefs::GetString(key).empty()) return std::nullopt;
  return Read(key, [&] {
    const std::optional<std::int64_t> ticks = ParseInt(Prefs::GetString(key));
    // Thrown before Read has cached anything, so a bad text leaves no entry behind.
    if (!ticks) throw std::invalid_argument("The preference " + key + " is not a date");
    return DateTime{*ticks};
  });
}

void AddToCache(const std::string& key, std::any data) {
  const std::scoped_lock lock(locker);
  // An empty value is not stored, since GetFromCache returns an empty one to say that the key is
  // absent.
  if (data.has_value()) RunState<Cache>()[key] = std::move(data);
}

std::any GetFromCache(const std::string& key) {
  const std::scoped_lock lock(locker);
  const Cache& cache = RunState<Cache>();
  const auto found = cache.find(key);
  return found != cache.end() ? found->second : std::any();
}

void CommitChanges() {
  Prefs::Flush();
}

}  // namespace Crownspire::Utils::SimpleStorage
