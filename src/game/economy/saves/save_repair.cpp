/*
 * Brings a loaded record into line with the list of cities it is given. It builds a new city list
 * in that list's order, repairing the buildings of each city on the way, and only then drops
 * duplicates, since one building may stand in two cities. The display name and the counters follow
 * and don't depend on the cities.
 */
#include "game/economy/saves/save_repair.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "base/unseen_text.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/find_by_name.h"
#include "game/economy/saves/save_data.h"
#include "game/foundation/resources/other_settings.h"

namespace Crownspire::Saves {
namespace {

/// Far above what play reaches, and far enough below the integers' limit that adding to it is safe.
constexpr int MaxCount = 1'000'000;
constexpr float MaxCoordinate = 1000;

void LimitCount(int& count) {
  count = std::clamp(count, 0, MaxCount);
}

void RepairBuilding(UserBuildingSaveData& building) {
  SerializableVector3& position = building.Position;
  // One coordinate beyond the limit moves the whole building: (20, -1500) goes to OutOfField,
  // while (20, -1000) stays.
  if (std::max(std::abs(position.x), std::abs(position.y)) > MaxCoordinate) {
    position = {Locations::BuildingsPool::OutOfField.X, Locations::BuildingsPool::OutOfField.Y, 0};
  }
  position.z = 0;
  building.CoinsPool = std::max(building.CoinsPool, 0.0);
}

LocationSaveData RepairCity(const LocationSaveData* stored, const Locations::LocationInfo& city) {
  LocationSaveData record = stored != nullptr ? *stored : LocationSaveData{.Name = city.Name};
  // The flags that were stored are ignored. They are decoded anew from the ranges for the city's
  // present number of improvements.
  record.Improvements = DecodeImprovements(record.ImprovementsRanges, city.ImprovementCount());
  // Fractions round up and debts vanish: 12.3 becomes 13, and -5 becomes 0.
  record.Capital = std::max(std::ceil(record.Capital), 0.0);
  // A building stays if the city's own list or the list of wonders knows its name, so a wonder is
  // accepted in any city.
  std::erase_if(record.UserBuildings, [&city](const UserBuildingSaveData& building) {
    return FindByName(city.AvailableBuildings->Buildings, building.Name) == nullptr &&
           FindByName(Locations::BuildingsList::Wonders().Buildings, building.Name) == nullptr;
  });
  std::ranges::for_each(record.UserBuildings, RepairBuilding);
  return record;
}

/// Of several records of one building, keeps the one that has come farthest.
void DropDuplicateBuildings(OnlineSaveData& save) {
  // The level counts first, and a running upgrade only breaks a tie: level 3 at rest beats level 2
  // being upgraded, but loses to level 3 being upgraded.
  const auto progress = [](const UserBuildingSaveData* record) {
    return std::tuple(record->Level, record->UpgradeInProgress);
  };
  // These pointers lead into save.Locations, which must not change until the last comparison below
  // is done.
  std::map<std::string, const UserBuildingSaveData*> best;
  for (const LocationSaveData& city : save.Locations) {
    for (const UserBuildingSaveData& building : city.UserBuildings) {
      const UserBuildingSaveData*& holder = best[building.Name];
      // The strict comparison lets the first of two equal records win, in the order of the cities.
      if (holder == nullptr || progress(&building) > progress(holder)) holder = &building;
    }
  }
  // The result is built in a copy, because clearing the lists in place would destroy the records
  // that the pointers in best refer to.
  std::vector<LocationSaveData> cities = save.Locations;
  for (LocationSaveData& city : cities) {
    city.UserBuildings.clear();
    // Reads the original list and not the copy, since a record is recognised by its address.
    for (const UserBuildingSaveData& building : save.FindLocation(city.Name)->UserBuildings) {
      if (best[building.Name] == &building) city.UserBuildings.push_back(building);
    }
  }
  save.Locations = std::move(cities);
}

}  // namespace

void RepairSave(OnlineSaveData& save, const Locations::LocationsList& cities) {
  std::vector<LocationSaveData> records;
  for (const Locations::LocationInfo& city : cities.Locations) {
    // A city that the save doesn't hold gives null here and gets a fresh record, so a newly added
    // city appears in an old save. Stored cities missing from the list are left behind.
    records.push_back(RepairCity(save.FindLocation(city.Name), city));
  }
  save.Locations = std::move(records);
  DropDuplicateBuildings(save);

  // A name typed before blank signs were left out shows nothing to anyone, and the server refuses it: the player is
  // taken as one who has chosen no name yet.
  if (!save.PlayerDisplayName.empty() && Strings::ShowsNothing(save.PlayerDisplayName)) {
    save.PlayerDisplayName = Utils::OtherSettings::Get().DefaultDisplayName();
  }

  // A count of -3 becomes 0, and 2000000000 becomes 1000000.
  LimitCount(save.NextWonderIndex);
  LimitCount(save.GiftsStreak);
  LimitCount(save.VideoAdCount);
  LimitCount(save.TowerGamesCount);
  for (WonderSaveData& wonder : save.Wonders) LimitCount(wonder.Upgrades);
}

}  // namespace Crownspire::Saves
