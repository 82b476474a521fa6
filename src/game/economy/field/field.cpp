/*
 * Keeps the placed buildings in two records: a map from tile to building, which answers what
 * covers a tile, and a list, which serves saving, picking and returning. SetTileObject and
 * RemoveTileObject change both together. Load borrows the buildings from BuildingsPool, and
 * ReturnBuildingsToPoolAsync gives them back. Location decides which tiles are land and which city
 * a placed building is assigned to, so it has to be set before buildings are placed.
 */
#include "game/economy/field/field.h"

#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/iso/iso_object.h"
#include "engine/iso/iso_world.h"
#include "engine/iso/sprite_renderer.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/cities/catalog.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/field/field_editor.h"
#include "game/economy/field/iso_helper.h"
#include "game/economy/saves/save_system.h"

namespace Crownspire::Locations {
namespace {

/// The seconds that returning buildings may take in its first frame.
constexpr double ReturnBudget = 0.1;

Vec3 Rounded(Vec3 position) {
  // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  return {std::rint(position.X), std::rint(position.Y), std::rint(position.Z)};
}

}  // namespace

Field::Field(IsoWorld& world, SpriteRenderer& background) : World(&world), Background(&background) {}

void Field::Load(std::string_view city) {
  const Saves::OnlineSaveData* save = Saves::SaveSystem::Instance()->GetLastSave();
  const Saves::LocationSaveData* record = save != nullptr ? save->FindLocation(city) : nullptr;
  // Without a record nothing is touched: Location keeps its value and no building is borrowed.
  if (record == nullptr) return Log::Error("Can't get last save {}", city);

  Location = LocationsList::Shipped().GetByName(city);
  UserDisplayName = record->UserDisplayName;
  Background->SetSprite(Sprite::Find(Location->LocationBackground));
  for (IBuilding* building : BuildingsPool::Instance()->GetBuildingsByLocation(city)) {
    building->Object().SetParent(&Object());
    SetTileObject(building);
    building->Object().SetActive(true);
  }
}

Routine Field::ReturnBuildingsToPoolAsync() {
  // A lifted building is in no list, and would be destroyed with the scene.
  if (FieldEditor::Instance()) FieldEditor::Instance()->CompleteMove(true);
  const double start = Time::RealTime();
  // The loop runs over a copy, so that changes to the list during a return or between two frames
  // can't upset it.
  const std::vector<Ref<IBuilding>> buildings = tileObjectsList_;
  for (const Ref<IBuilding>& building : buildings) {
    // A building may have gone during an earlier wait, so each reference is tested again.
    if (building) BuildingsPool::Instance()->ReturnBuilding(*building);
    // The start time is never reset. Once 0.1 seconds have passed, the test holds after each
    // building, and the rest go back one per frame.
    if (Time::RealTime() - start > ReturnBudget) co_await NextFrame{};
  }
}

void Field::SetTileObject(IBuilding* building) {
  if (building == nullptr) return Log::Warning("SetTileObject building null");

  IsoObject& iso = building->IsoObject();
  // The search changes x alone. If a building at (4.2, 7) is refused at x 4 and 3 but fits at 2,
  // it ends at (2, 7).
  Vec3 position = Rounded(iso.Position());
  while (Utils::IsoHelper::ObjectsIsIntersect(*this, position, iso.Size)) position.X -= 1;
  iso.SetPosition(position);
  // Each covered tile gets an entry, so a footprint of 2 by 2 makes four. A building that is
  // already on the field must be removed first, or its old tiles and its list entry would stay.
  for (const Vec3 tile : Utils::IsoHelper::Footprint(position, iso.Size)) tileObjects_[TileOf(tile)] = building;

  if (Location != nullptr) {
    BuildingsPool::Instance()->ChangeBuildingLocation(*building, Location->Name);
    building->SetLocation(Location);
  }
  tileObjectsList_.emplace_back(building);
}

void Field::RemoveTileObject(IBuilding* building) {
  if (building == nullptr) return;
  // Entries are matched by building and not by position, so this works even if the building has
  // moved since it was placed.
  std::erase_if(tileObjects_, [building](const auto& entry) { return entry.second == building; });
  std::erase(tileObjectsList_, building);
}

void Field::ClearField() {
  tileObjects_.clear();
  tileObjectsList_.clear();
  Object().DestroyChildrenNow();
}

void Field::ReadChildrenAsTileObjects() {
  tileObjects_.clear();
  tileObjectsList_.clear();
  // Each child is placed anew, so one that finds no room is shifted like any other building.
  for (IBuilding* building : Object().GetComponentsInChildren<IBuilding>(true)) SetTileObject(building);
}

IBuilding* Field::GetTileObject(Vec3 tile) const {
  const auto found = tileObjects_.find(TileOf(tile));
  return found != tileObjects_.end() ? found->second.Get() : nullptr;
}

bool Field::IsTileFree(Vec3 tile) const {
  return GetTileObject(tile) == nullptr && IsBuildingLand(TileOf(tile));
}

bool Field::IsBuildingLand(Tile tile) const {
  // Without a city there is no map to ask, and all tiles count as land.
  if (Location == nullptr) return true;
  const std::vector<std::string>& map = Location->Art->Map;
  const Vec2 mapMin = Catalog::Shipped().MapMin;
  // The map starts at MapMin, so its indices are offsets from there. If MapMin were (-5, -5), tile
  // (-3, 0) would be column 2 of row 5.
  const int column = tile.first - ToInt(mapMin.X);
  const int row = tile.second - ToInt(mapMin.Y);
  if (row >= 0 && row < std::ssize(map) && column >= 0 && column < std::ssize(map[row])) return map[row][column] == '.';
  // Beyond the map there is room only out of sight, where the unplaced buildings wait.
  return !Utils::IsoHelper::IsoOnScreen(*World, {static_cast<float>(tile.first), static_cast<float>(tile.second), 0});
}

UserBuilding* Field::GetBuildingAt(Vec2 point) const {
  const Vec3 ground = World->ScreenToIso(point);
  UserBuilding* foremost = nullptr;
  for (const Ref<IBuilding>& placed : tileObjectsList_) {
    // Buildings of other kinds, and references that have become empty, give null here and are
    // skipped.
    auto* building = dynamic_cast<UserBuilding*>(placed.Get());
    if (building == nullptr || !building->Collider().Contains(point)) continue;
    // The collider's lower corners lie on the ground in front of the building.
    const IsoObject& iso = building->IsoObject();
    // A building at (4, 4) is passed over when the point falls on ground (3.5, 6), since 3.5 is
    // less than 4.
    if (ground.X < iso.Position().X || ground.Y < iso.Position().Y) continue;
    // The smaller depth is nearer to the viewer, so it wins where pictures overlap.
    if (foremost == nullptr || iso.Depth() < foremost->IsoObject().Depth()) foremost = building;
  }
  return foremost;
}

std::vector<Saves::UserBuildingSaveData> Field::GetUserBuildingsSaveData() const {
  std::vector<Saves::UserBuildingSaveData> records;
  for (const Ref<IBuilding>& placed : tileObjectsList_) {
    // A building that is being moved is off the list, so it is missing from these records until
    // FieldEditor::CompleteMove sets it down.
    if (const auto* building = dynamic_cast<UserBuilding*>(placed.Get())) records.push_back(building->ToSaveData());
  }
  return records;
}

Field::Tile Field::TileOf(Vec3 position) {
  return {RoundToInt(position.X), RoundToInt(position.Y)};
}

}  // namespace Crownspire::Locations
