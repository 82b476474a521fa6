/*
 * Lets the player move one building at a time over the field. StartMove lifts it off, the finger
 * handlers drag it, and CompleteMove sets it down and, if it is new, starts its construction.
 * selectedBuilding_ says that a move is on, and picked_ that a finger holds the building. A drop
 * on a bad spot sends the building back and keeps the move open, while a forced cancel always ends
 * it.
 */
#include "game/economy/field/field_editor.h"

#include "engine/input/touch.h"
#include "engine/iso/iso_object.h"
#include "engine/iso/iso_world.h"
#include "engine/iso/sprite_renderer.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/field/field.h"
#include "game/economy/field/iso_helper.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"

namespace Crownspire::Locations {
namespace {

namespace IsoHelper = Utils::IsoHelper;

/// The grid reaches this many tiles from the origin each way.
constexpr float GridReach = 13;

}  // namespace

FieldEditor::FieldEditor(Field& field, GameObject& gridSprite) : field_(&field), gridSprite_(&gridSprite) {}

void FieldEditor::Awake() {
  // The tiles are made once and afterwards only shown or hidden. This needs the field's world in
  // place, as its position and tile size are copied.
  CreateGridWorld();
  ShowGrid(false);
}

void FieldEditor::OnEnable() {
  Touch::Get().FingerDown.Connect(this, [this](const Finger& finger) { OnFingerDown(finger); });
  Touch::Get().FingerHeld.Connect(this, [this](const Finger& finger) { OnFingerSet(finger); });
  Touch::Get().FingerUp.Connect(this, [this](const Finger& finger) { OnFingerUp(finger); });
}

void FieldEditor::OnDisable() {
  Touch::Get().FingerDown.Disconnect(this);
  Touch::Get().FingerHeld.Disconnect(this);
  Touch::Get().FingerUp.Disconnect(this);
}

void FieldEditor::OnFocus(bool focused) {
  if (!focused) CompleteMove(true);
}

void FieldEditor::Update() {
  if (selectedBuilding_) RepaintGrid();
}

void FieldEditor::StartMove(IBuilding* building, bool instantBuild) {
  auto* lifted = dynamic_cast<UserBuilding*>(building);
  // A second call during a move is ignored, so the first building can't be left lifted with no one
  // to set it down.
  if (selectedBuilding_ || lifted == nullptr) return;
  selectedBuilding_ = lifted;
  instantBuild_ = instantBuild;
  picked_ = false;

  IsoObject& iso = lifted->IsoObject();
  // It has to leave the field before the grid is painted and the spot is tested, or its own tiles
  // would count as taken.
  field_->RemoveTileObject(lifted);
  lifted->LiftedFrom = iso.Position();
  iso.Layer = SortingLayer::Editing;
  lifted->Object().SetParent(&field_->Object());
  lifted->Object().SetActive(true);
  // A building that waits out of sight starts at BuildingStartPos instead. A bad drop returns to
  // this position, as does the cancelled move of a building that isn't new.
  pickPosition_ = IsoHelper::IsoOnScreen(*field_->World, iso.Position()) ? iso.Position() : BuildingStartPos;

  ShowGrid(true);
  FadeBuildings(0, *lifted);
  MoveTo(pickPosition_);
  Utils::TriggerEvent(Events::BuildingMoveStartEvent{lifted});
}

void FieldEditor::CompleteMove(bool forceCancel) {
  if (!selectedBuilding_) return;
  UserBuilding& building = *selectedBuilding_;
  if (!forceCancel && !IsOnGoodSpot()) {
    MoveTo(pickPosition_);
    // The colour is set after MoveTo, which would otherwise clear it when the old spot is a good
    // one. So the player sees that the drop was refused.
    building.Renderer().SetColor(BadPositionColor);
    return;
  }

  BuildingUpgrading& upgrade = *building.UpgradeComponent();
  // One that is under construction already has its place, and has been paid for.
  const bool isNew = upgrade.Level == 0 && !upgrade.UpgradeInProgress;
  // The position must be final before SetTileObject reads it. A new building goes back out of the
  // field, any other to where it was picked up.
  if (forceCancel) building.IsoObject().SetPosition(isNew ? BuildingsPool::OutOfField : pickPosition_);
  building.Renderer().SetColor(Color());
  building.IsoObject().Layer = SortingLayer::Buildings;
  building.LiftedFrom.reset();
  // Even a cancelled new building is entered in the field's list, which is how
  // ReturnBuildingsToPoolAsync finds it later.
  field_->SetTileObject(&building);
  ShowGrid(false);
  FadeBuildings(1, building);
  // Cleared before the upgrade and the event, so that code they call sees no open move and may
  // start another.
  selectedBuilding_ = nullptr;

  // Only a new building that was really placed starts its first level. Moving an older one changes
  // nothing but its place.
  if (isNew && !forceCancel) {
    upgrade.StartUpgrade(1, instantBuild_);
    if (instantBuild_) upgrade.CompleteUpgrade(true, true, false);
  }
  Utils::TriggerEvent(Events::BuildingMoveEndEvent{&building});
}

void FieldEditor::OnFingerDown(const Finger& finger) {
  if (!selectedBuilding_ || finger.IsOverUi || finger.Index != 0) return;
  if (!selectedBuilding_->Renderer().Bounds().Contains(finger.Position)) return;
  picked_ = true;
  // Keeps the distance from finger to building, so that it doesn't jump to the finger. With the
  // building at (4, 4) and the finger at (5, 3) this is (-1, 1), and a drag to (7, 3) puts the
  // building at (6, 4).
  pickDelta_ = selectedBuilding_->IsoObject().Position() - IsoHelper::GetIsoTilePosition(*field_->World, finger);
  Utils::TriggerEvent(Events::BuildingPickStartEvent{});
}

void FieldEditor::OnFingerSet(const Finger& finger) {
  if (!selectedBuilding_ || !picked_ || finger.IsOverUi || finger.Index != 0) return;
  MoveTo(IsoHelper::GetIsoTilePosition(*field_->World, finger) + pickDelta_);
}

void FieldEditor::OnFingerUp(const Finger& finger) {
  // Unlike the other two handlers, this one doesn't test IsOverUi. A finger let go over the
  // interface must still end the hold, or picked_ would stay set.
  if (!selectedBuilding_ || !picked_ || finger.Index != 0) return;
  picked_ = false;
  Utils::TriggerEvent(Events::BuildingPickEndEvent{});
  CompleteMove(false);
}

bool FieldEditor::IsOnGoodSpot() const {
  const IsoObject& iso = selectedBuilding_->IsoObject();
  // Being on screen is tested as well, since Field counts tiles beyond the map and out of sight as
  // land.
  return IsoHelper::IsoOnScreen(*field_->World, iso.Position()) &&
         !IsoHelper::ObjectsIsIntersect(*field_, iso.Position(), iso.Size);
}

void FieldEditor::MoveTo(Vec3 position) {
  selectedBuilding_->IsoObject().SetPosition(position);
  selectedBuilding_->Renderer().SetColor(IsOnGoodSpot() ? Color() : BadPositionColor);
}

void FieldEditor::CreateGridWorld() {
  gridWorld_ = &GameObject::Create("Grid_World", *gridSprite_->Parent());
  gridWorld_->SetSiblingIndex(gridSprite_->SiblingIndex() + 1);
  // The grid has a world of its own with the field's position and tile size, so the same
  // coordinates fall on the same spot in both.
  gridWorld_->Transform().Position = field_->World->Transform().Position;
  const auto& world = gridWorld_->AddComponent<IsoWorld>(field_->World->TileSize);

  const Sprite emptySprite = Sprite::Find("fx/tile");
  // From -13 to 13 makes 27 steps each way, or 729 tiles, of which those off the screen are not
  // created.
  for (float x = -GridReach; x <= GridReach; ++x) {
    for (float y = -GridReach; y <= GridReach; ++y) {
      if (!IsoHelper::IsoOnScreen(world, {x, y, 0})) continue;
      SpriteRenderer& tile = SpriteRenderer::Create("Tile", *gridWorld_, emptySprite);
      tile.SetColor(GreenColor);
      gridTiles_.push_back(&tile.Object().AddComponent<IsoObject>());
      gridTiles_.back()->SetPosition({x, y, 0});
    }
  }
}

void FieldEditor::ShowGrid(bool shown) {
  // Painted before it is shown, so that the free tiles of an earlier move don't appear.
  if (shown) RepaintGrid();
  gridWorld_->SetActive(shown);
  gridSprite_->SetActive(shown);
}

void FieldEditor::RepaintGrid() {
  for (IsoObject* tile : gridTiles_) tile->Object().SetActive(field_->IsTileFree(tile->Position()));
}

void FieldEditor::FadeBuildings(float alpha, const UserBuilding& leftOut) {
  // Running fades are brought to their end first, so that two never work on one building. The
  // exchange empties the list before any of them completes.
  for (const Tween& fade : std::exchange(fadeTweens_, {})) fade.Complete();
  if (field_->Location == nullptr) return;
  for (UserBuilding* building : BuildingsPool::Instance()->GetUserBuildingsByLocation(field_->Location->Name)) {
    // The moved building keeps its own colour, which MoveTo and CompleteMove set.
    if (building == &leftOut) continue;
    fadeTweens_.push_back(Tween::Fade(building->Renderer(), alpha, FadeTime).SetEase(Ease::OutSine));
  }
}

}  // namespace Crownspire::Locations
