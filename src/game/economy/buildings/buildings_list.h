#pragma once

#include <string>
#include <vector>

namespace Crownspire {
class Json;
}

namespace Crownspire::Locations {

struct BuildingArt;

enum class BuildingKind { Decoration, UserBuilding, Wonder };

/// What a building is made from. Its balance is in `BuildingParams`, under the same name.
struct BuildingTemplate {
  /// A decoration.
  explicit BuildingTemplate(const BuildingArt& art);

  /// Unique over all cities, wonders and decorations.
  std::string Name;
  BuildingKind Kind = BuildingKind::Decoration;
  std::string Sprite;
  /// The side of its square footprint, in tiles.
  int Size = 1;
  bool IsMovable = true;
  std::string NameTerm;
  std::string BonusDescriptionTerm;
  /// Shown before it is built; when empty, the other one is.
  std::string Level0DescriptionTerm;
  /// Once built, it collects the income of whatever its modifier targets.
  bool CollectsForTarget = false;
  int SecToFreeUpgrade = 60;
  /// A wonder's weight in the random draw, and the city that must be unlocked before it is drawn, if any.
  int ChanceMultiply = 3;
  std::string LockToLocation;

  /// A user building or a wonder, with its picture from the catalog.
  static BuildingTemplate FromJson(const Json& json);
};

struct BuildingsList {
  std::vector<BuildingTemplate> Buildings;

  /// The game's wonders.
  static const BuildingsList& Wonders();

  static BuildingsList FromJson(const Json& json);
};

}  // namespace Crownspire::Locations
