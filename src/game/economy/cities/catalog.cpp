/*
 * Turns the art catalog's JSON into plain structs and finds entries in them by name or by size.
 * Catalog::FromJson reads the shared measures of the field and then the lists, whose elements go
 * through the FromJson of their own type. Values of the wrong form are reported through Json::Fail
 * where they are read. The finders return pointers into the catalog's own vectors, so these must
 * not change while such a pointer is in use.
 */
#include "game/economy/cities/catalog.h"

#include <charconv>

#include "base/json.h"
#include "game/economy/find_by_name.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Locations {
namespace {

Vec2 ReadPair(const Json& json) {
  const std::vector<float> pair = json.AsList<float>();
  // Both elements are indexed right after this check, so the code counts on Fail not returning.
  if (pair.size() != 2) json.Fail("must be two numbers");
  return {pair[0], pair[1]};
}

Color ReadColor(const Json& json) {
  const std::string text = json.AsString();
  const char* end = text.data() + text.size();
  std::uint32_t rgb = 0;
  // The text is '#' and six hex digits. from_chars stops at the first character that is no hex
  // digit, so "#12g456" has the right length but stops at 'g', short of the end, and is refused.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    json.Fail("must be a colour such as #ffcc00");
  }
  return Color::Hex(rgb);
}

}  // namespace

Waypoint Waypoint::FromJson(const Json& json) {
  return {ReadPair(json["StartPos"]), ReadPair(json["EndPos"])};
}

BuildingArt BuildingArt::FromJson(const Json& json) {
  const Vec2 size = ReadPair(json["Size"]);
  // [2, 2] gives a size of 2, while [2, 3] and [0, 0] are refused. The footprint is kept as one
  // number, so unequal sides could not be stored.
  if (size.X != size.Y || size.X < 1) json["Size"].Fail("must be a square of at least one tile");
  // The name may be left out and is then empty. Construction sites can do without one, since
  // FindConstruction goes by size.
  return {json["Name"].Or(""), static_cast<int>(size.X), json["Sprite"].AsString()};
}

WalkerArt WalkerArt::FromJson(const Json& json) {
  return {json["Name"].AsString(), json["Front"].AsString(), json["Back"].AsString()};
}

TrafficLane TrafficLane::FromJson(const Json& json) {
  return {json["Walkers"].AsList<std::string>(), ReadPair(json["Speed"]), ReadPair(json["TimeBetweenSpawn"]),
          json["Paths"].AsList<Waypoint>()};
}

SwingArt SwingArt::FromJson(const Json& json) {
  return {json["Sprite"].AsString(), ReadPair(json["CanvasPosition"])};
}

Placement Placement::FromJson(const Json& json) {
  return {json["Name"].AsString(), ReadPair(json["Tile"])};
}

CityArt CityArt::FromJson(const Json& json) {
  CityArt city;
  city.Name = json["Name"].AsString();
  city.Ground = json["Ground"].AsString();
  city.Icon = json["Icon"].AsString();
  city.TowerBackground = json["TowerBackground"].AsString();
  city.TowerGround = json["TowerGround"].AsString();
  city.TowerBlocks = json["TowerBlocks"].AsList<std::string>();
  // This is the one list here that is refused when empty.
  if (city.TowerBlocks.empty()) json["TowerBlocks"].Fail("must name at least one picture");
  for (const Json& color : json["TowerColors"].Items()) city.TowerColors.push_back(ReadColor(color));
  city.Buildings = json["Buildings"].AsList<BuildingArt>();
  city.Decorations = json["Decorations"].AsList<BuildingArt>();
  city.Walkers = json["Walkers"].AsList<WalkerArt>();
  city.Spawners = json["Spawners"].AsList<TrafficLane>();
  city.Swings = json["Swings"].AsList<SwingArt>();
  city.Map = json["Map"].AsList<std::string>();
  city.SuggestedPlacement = json["SuggestedPlacement"].AsList<Placement>();
  return city;
}

ClickBonusArt ClickBonusArt::FromJson(const Json& json) {
  return {json["Sprites"].AsList<std::string>(), json["Glow"].AsString(), ReadPair(json["Speed"]),
          json["Paths"].AsList<Waypoint>()};
}

const Catalog& Catalog::Shipped() {
  return *Utils::ResourceLoader::GetData<Catalog>("Locations/Catalog");
}

const CityArt* Catalog::FindCity(std::string_view name) const {
  return FindByName(Cities, name);
}

// Cities are searched in their order and the wonders last, so if two entries share a name, the
// earlier one wins. Decorations are not searched.
const BuildingArt* Catalog::FindBuilding(std::string_view name) const {
  for (const CityArt& city : Cities) {
    if (const BuildingArt* building = FindByName(city.Buildings, name)) return building;
  }
  return FindByName(Wonders, name);
}

const BuildingArt* Catalog::FindConstruction(int size) const {
  // The size must match exactly. With sites for 2 and 3 only, asking for 4 gives null and not the
  // nearest site.
  const auto found = std::ranges::find(Construction, size, &BuildingArt::Size);
  return found != Construction.end() ? &*found : nullptr;
}

Catalog Catalog::FromJson(const Json& json) {
  const Json field = json["Field"];
  Catalog catalog;
  catalog.TileSize = {field["TileWidth"].AsFloat(), field["TileHeight"].AsFloat()};
  catalog.Origin = ReadPair(field["Origin"]);
  catalog.MapMin = ReadPair(field["MapMin"]);
  catalog.Construction = json["Construction"].AsList<BuildingArt>();
  catalog.ClickBonuses = json["ClickBonuses"].As<ClickBonusArt>();
  catalog.Wonders = json["Wonders"].AsList<BuildingArt>();
  catalog.Cities = json["Cities"].AsList<CityArt>();
  return catalog;
}

}  // namespace Crownspire::Locations
