#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/buildings/buildings_list.h"
#include "game/economy/improvements/improvements_list.h"
#include "game/foundation/enums.h"

namespace Crownspire::Tower {
struct BuildingSettings;
struct TowerSkin;
}  // namespace Crownspire::Tower

namespace Crownspire::Locations {

struct CityArt;

/// One city. Pictures are given by their sprites' names.
struct LocationInfo {
  /// The city's key in saves, modifiers and leaderboards.
  std::string Name;
  std::string NameTerm;
  /// Not offered to the player yet.
  bool Hidden = false;
  std::string Icon;
  std::string LocationBackground;
  std::string TowerBackground;
  /// The crowns of all cities together that unlock it.
  int UnlockPrice = 0;
  /// May be none.
  const ImprovementsList* Improvements = nullptr;
  const BuildingsList* AvailableBuildings = nullptr;
  Enums::GameMode GameMode = Enums::GameMode::Stack;
  const Tower::BuildingSettings* BuilderSettings = nullptr;
  std::shared_ptr<const Tower::TowerSkin> Skin;
  const CityArt* Art = nullptr;
  BuildingsList Decorations;

  std::string DisplayName() const;
  bool Unlocked() const;
  int ImprovementCount() const;

  static LocationInfo FromJson(const Json& json);
};

/// The cities, in the order of the chooser.
struct LocationsList {
  std::vector<LocationInfo> Locations;

  /// The game's own list.
  static const LocationsList& Shipped();

  const LocationInfo* GetByName(std::string_view name) const;
  /// Leaves out the hidden ones.
  std::vector<const LocationInfo*> GetUnlockedLocations() const;

  static LocationsList FromJson(const Json& json);
};

}  // namespace Crownspire::Locations
