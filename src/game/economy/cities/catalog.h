#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Crownspire {
class Json;
}

namespace Crownspire::Locations {

/// A straight path over the field, in tiles.
struct Waypoint {
  Vec2 StartPos;
  Vec2 EndPos;

  static Waypoint FromJson(const Json& json);
};

/// The picture and footprint of something that stands on a field.
struct BuildingArt {
  std::string Name;
  /// The side of its square footprint, in tiles.
  int Size = 1;
  std::string Sprite;

  static BuildingArt FromJson(const Json& json);
};

/// Two pictures of a figure that faces right: coming nearer, and going away.
struct WalkerArt {
  std::string Name;
  std::string Front;
  std::string Back;

  static WalkerArt FromJson(const Json& json);
};

/// One stream of traffic. The pairs are the least and the most.
struct TrafficLane {
  std::vector<std::string> Walkers;
  Vec2 Speed;
  Vec2 TimeBetweenSpawn;
  std::vector<Waypoint> Paths;

  static TrafficLane FromJson(const Json& json);
};

struct SwingArt {
  std::string Sprite;
  Vec2 CanvasPosition;

  static SwingArt FromJson(const Json& json);
};

struct Placement {
  std::string Name;
  Vec2 Tile;

  static Placement FromJson(const Json& json);
};

/// How one city looks. Pictures are given by their sprites' names.
struct CityArt {
  std::string Name;
  std::string Ground;
  std::string Icon;
  std::string TowerBackground;
  std::string TowerGround;
  std::vector<std::string> TowerBlocks;
  std::vector<Color> TowerColors;
  std::vector<BuildingArt> Buildings;
  std::vector<BuildingArt> Decorations;
  std::vector<WalkerArt> Walkers;
  std::vector<TrafficLane> Spawners;
  std::vector<SwingArt> Swings;
  /// A text for each y and a character for each x, from `Catalog::MapMin`. Only '.' can be built on.
  std::vector<std::string> Map;
  /// A layout in which all buildings and wonders fit.
  std::vector<Placement> SuggestedPlacement;

  static CityArt FromJson(const Json& json);
};

struct ClickBonusArt {
  std::vector<std::string> Sprites;
  std::string Glow;
  Vec2 Speed;
  std::vector<Waypoint> Paths;

  static ClickBonusArt FromJson(const Json& json);
};

/// Everything that stands or moves on the fields, as the art has it.
struct Catalog {
  Vec2 TileSize;
  /// Where tile (0, 0) is on the canvas.
  Vec2 Origin;
  Vec2 MapMin;
  /// A building site for each size of footprint.
  std::vector<BuildingArt> Construction;
  ClickBonusArt ClickBonuses;
  std::vector<BuildingArt> Wonders;
  std::vector<CityArt> Cities;

  static const Catalog& Shipped();

  const CityArt* FindCity(std::string_view name) const;
  /// Among the buildings of all cities and the wonders.
  const BuildingArt* FindBuilding(std::string_view name) const;
  const BuildingArt* FindConstruction(int size) const;

  static Catalog FromJson(const Json& json);
};

}  // namespace Crownspire::Locations
