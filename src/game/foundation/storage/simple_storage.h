#pragma once

#include <any>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/json.h"

/// A typed cache in front of the plain preferences, for the switches that belong to the device and not to the save.
///
/// The first read of a key fixes its value for the run, even when that was the default. Reading a key as another type
/// than it was cached with throws `std::bad_any_cast`.
namespace Crownspire::Utils::SimpleStorage {

void SaveBool(const std::string& key, bool data);
void SaveInt(const std::string& key, int data);
void SaveFloat(const std::string& key, float data);
void SaveString(const std::string& key, const std::string& data);
void SaveDateTime(const std::string& key, DateTime data);

bool GetBool(const std::string& key, bool defaultValue = false);
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
/// Throws `std::invalid_argument` when what is stored is no date.
std::optional<DateTime> GetDateTime(const std::string& key);

/// Records are kept as their JSON text.
template <class Entity>
void Save(const Entity& entity, const std::string& key) {
  SaveString(key, entity.ToJson().Dump());
}

template <class Entity>
std::optional<Entity> Get(const std::string& key) {
  const std::string text = GetString(key);
  if (text.empty()) return std::nullopt;
  return Entity::FromJson(Json::Parse(text, key));
}

/// These two leave the preferences alone. An unknown key gives an empty value.
void AddToCache(const std::string& key, std::any data);
std::any GetFromCache(const std::string& key);

/// Writes the preferences to disk now.
void CommitChanges();

}  // namespace Crownspire::Utils::SimpleStorage
