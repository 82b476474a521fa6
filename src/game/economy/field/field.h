#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/scene_singleton.h"

namespace Crownspire {
class IsoWorld;
class SpriteRenderer;
}  // namespace Crownspire
namespace Crownspire::Saves {
struct UserBuildingSaveData;
}

namespace Crownspire::Locations {

class IBuilding;
struct LocationInfo;
class UserBuilding;

/// The ground of the shown city. It borrows that city's buildings from the pool and knows which tile each one covers.
class Field : public SceneSingleton<Field> {
 public:
  Field(IsoWorld& world, SpriteRenderer& background);

  /// None until `Load`.
  const LocationInfo* Location = nullptr;
  /// The player's own name for the city, or empty. It is saved with the city.
  std::string UserDisplayName;
  const Ref<IsoWorld> World;
  const Ref<SpriteRenderer> Background;

  void Load(std::string_view city);
  /// Hands all buildings back, over several frames if need be. It must have ended before the scene is left.
  Routine ReturnBuildingsToPoolAsync();

  /// Rounds the building's position, moves it toward smaller x until it has room, and makes it this city's.
  void SetTileObject(IBuilding* building);
  void RemoveTileObject(IBuilding* building);
  void RemoveTileObject(Vec3 tile) { RemoveTileObject(GetTileObject(tile)); }
  /// Forgets all buildings and destroys whatever is under the field.
  void ClearField();
  void ReadChildrenAsTileObjects();

  IBuilding* GetTileObject(Vec3 tile) const;
  /// Neither covered, nor road, water or scenery.
  bool IsTileFree(Vec3 tile) const;
  /// The foremost user building whose picture is at this point of the canvas, or none.
  UserBuilding* GetBuildingAt(Vec2 point) const;

  std::vector<Saves::UserBuildingSaveData> GetUserBuildingsSaveData() const;

 private:
  using Tile = std::pair<int, int>;

  static Tile TileOf(Vec3 position);
  bool IsBuildingLand(Tile tile) const;

  std::map<Tile, Ref<IBuilding>> tileObjects_;
  /// In the order of their placing.
  std::vector<Ref<IBuilding>> tileObjectsList_;
};

}  // namespace Crownspire::Locations
