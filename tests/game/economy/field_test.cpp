/*
 * Plays with the field of an open city: lifting and dropping buildings, their drawing order and
 * taps, walkers and the grid. Drags go through screen points worked out from tiles, so they test
 * the conversion between the two as well as the editor. The editor holds one building at a time,
 * and the field records which building stands on which tile. Tests that read the drawing order
 * step a frame first.
 */
#include "game/economy/field/field.h"

#include "engine/iso/iso_object.h"
#include "engine/iso/iso_world.h"
#include "engine/iso/line_renderer.h"
#include "engine/iso/sprite_renderer.h"
#include "game/economy/economy_test.h"
#include "game/economy/field/field_editor.h"
#include "game/economy/field/grid_drawer.h"
#include "game/economy/field/iso_helper.h"
#include "game/economy/field/iso_spawner.h"
#include "game/economy/field/walker.h"

namespace Crownspire {
namespace {

using namespace Locations;

constexpr Vec3 StartTile = FieldEditor::BuildingStartPos;

class FieldTest : public EconomyTest {
 protected:
  static Field& Ground() { return *Field::Instance(); }
  static FieldEditor& Editor() { return *FieldEditor::Instance(); }
  static Vec3 PositionOf(std::string_view name) { return Building(name).IsoObject().Position(); }
  // Half a tile is added on both axes to aim inside the tile; its bare position is a corner that
  // it shares with its neighbours.
  static Vec2 MiddleOf(Vec3 tile) { return Ground().World->IsoToScreen(tile + Vec3{0.5f, 0.5f, 0}); }

  // The position is read at the time of the call, so a second drag picks the building up where the
  // first one left it.
  void DragTo(std::string_view name, Vec3 tile) { Drag(MiddleOf(PositionOf(name)), MiddleOf(tile)); }
};

TEST_F(FieldTest, ANewBuildingIsDraggedToFreeLandAndBuiltThere) {
  Start({.Coins = 1000});
  Editor().StartMove(&Building("Skyscraper"));
  // Ignored, because the Skyscraper is already in hand; the selection checked below is still the
  // Skyscraper.
  Editor().StartMove(&Building("Cafe"));
  const Vec3 road{-2, -5, 0};
  // A drop on the road is refused: the building returns to the start tile and stays selected, with
  // nothing built or paid.
  DragTo("Skyscraper", road);
  EXPECT_EQ(PositionOf("Skyscraper"), StartTile);
  EXPECT_EQ(Editor().SelectedBuilding(), &Building("Skyscraper"));

  DragTo("Skyscraper", {-4, -5, 0});
  EXPECT_EQ(Editor().SelectedBuilding(), nullptr);
  // One tile further on both axes than the drop, which shows that the building takes up more than
  // the tile of its position.
  EXPECT_EQ(Ground().GetTileObject({-3, -4, 0}), &Building("Skyscraper"));
  EXPECT_TRUE(Upgrade("Skyscraper").UpgradeInProgress);
  const double coins = Score().GetCoins("Megapolis");
  EXPECT_LT(coins, 1000);

  // Under construction it can be moved like any other, and isn't paid for again.
  Editor().StartMove(&Building("Skyscraper"));
  DragTo("Skyscraper", {-7, -5, 0});
  Editor().StartMove(&Building("Skyscraper"));
  // No drag came between, so the building must still be where the last one put it.
  Editor().CompleteMove(true);
  EXPECT_EQ(PositionOf("Skyscraper"), (Vec3{-7, -5, 0}));
  EXPECT_EQ(Score().GetCoins("Megapolis"), coins);
}

TEST_F(FieldTest, LosingFocusOrLeavingTheCityCancelsAMove) {
  Start({});
  Editor().StartMove(&Building("Cafe"));
  Away(1);
  EXPECT_FALSE(Utils::IsoHelper::IsoOnScreen(*Ground().World, PositionOf("Cafe")));
  EXPECT_FALSE(Upgrade("Cafe").UpgradeInProgress);

  const Ref<UserBuilding> lifted = &Building("Cafe");
  Editor().StartMove(lifted.Get());
  OpenCity(*this, "Island");
  // The lifted building must outlive the change of city, or the next line would have nothing to
  // ask.
  ASSERT_TRUE(lifted);
  EXPECT_FALSE(lifted->IsActive());
}

TEST_F(FieldTest, APositionIsRoundedBeforeTheBuildingMakesWayToTheLeft) {
  Start({});
  const auto place = [](const char* name, Vec3 position) {
    // The old tiles are freed before the position changes, while it still tells where the building
    // stands.
    Ground().RemoveTileObject(&Building(name));
    Building(name).IsoObject().SetPosition(position);
    Ground().SetTileObject(&Building(name));
    return PositionOf(name);
  };
  // Halves go to the even number: 42.5 becomes 42 and 43.5 becomes 44.
  EXPECT_EQ(place("Cafe", {42.5f, 43.5f, 0}), (Vec3{42, 44, 0}));
  // 40.6 rounds to 41, where the Bank would run into the Cafe at 42, so it steps left to 40.
  EXPECT_EQ(place("Bank", {40.6f, 44, 0}), (Vec3{40, 44, 0}));
  // Naming any tile of a building clears all of it: 43, 45 is the Cafe's far corner, and 42, 44 is
  // free afterwards.
  Ground().RemoveTileObject(Vec3{43, 45, 0});
  EXPECT_EQ(Ground().GetTileObject({42, 44, 0}), nullptr);
}

TEST_F(FieldTest, NearerBuildingsAreDrawnLaterAndTakeTheTap) {
  Start(Drive::SaveRecipe::Rich());
  Step();
  const UserBuilding& behind = Building("Skyscraper");
  const UserBuilding& ahead = Building("Stadium");
  EXPECT_GT(ahead.Object().SiblingIndex(), behind.Object().SiblingIndex());
  EXPECT_EQ(Ground().GetBuildingAt(behind.Collider().Center()), &behind);
  EXPECT_EQ(Ground().GetBuildingAt(MiddleOf(PositionOf("Stadium"))), &ahead);
  EXPECT_EQ(Ground().GetBuildingAt({0, 900}), nullptr);

  Editor().StartMove(&Building("Skyscraper"));
  Step();
  EXPECT_EQ(behind.Object().SiblingIndex(), Ground().Object().ChildCount() - 1);
}

TEST_F(FieldTest, AWalkerFadesInCrossesAndLeavesUnlessItIsHeld) {
  Start({});
  auto& spawner = GameObject::CreateDetached("Spawner").AddComponent<IsoSpawner>();
  spawner.AutoSpawn = false;
  // One path and one kind of walker leave SpawnRandom no choice, so the numbers below are fixed.
  spawner.Paths = {{{0, 0}, {0, 4}}};
  spawner.ObjectsForSpawn = {[]() -> GameObject& { return Walker::Create(City("Italy").Art->Walkers[0]); }};
  spawner.Object().SetParent(nullptr);

  GameObject& walker = spawner.SpawnRandom(nullptr, 2, 5);
  Wait(1);
  // Four tiles in 2 s put the walker at Y 2 after one second.
  EXPECT_NEAR(walker.GetComponent<IsoObject>()->Position().Y, 2, 0.05);
  EXPECT_EQ(walker.GetComponentInChildren<SpriteRenderer>()->GetColor().A, 1);
  Wait(1.1);
  EXPECT_FALSE(walker.IsActiveInTree());

  // The walker that left is used again instead of a new one being created.
  ASSERT_EQ(&spawner.SpawnRandom(nullptr, 2), &walker);
  spawner.PauseAll();
  // Longer than the 2 s crossing, so a walker that wasn't held would be gone.
  Wait(3);
  EXPECT_TRUE(walker.IsActiveInTree());
  spawner.Object().SetActive(false);
  EXPECT_FALSE(walker.IsActiveInTree());
}

TEST_F(FieldTest, TheGridIsOneLineBackAndForth) {
  Start({});
  auto& drawer = GameObject::Create("Grid").AddComponent<GridDrawer>(*Ground().World);
  drawer.Size = {2, 1, 0};
  drawer.UpdateGrid();
  std::string tiles;
  for (const Vec2 point : drawer.GetComponent<LineRenderer>()->Points) {
    const Vec3 tile = Ground().World->ScreenToIso(point);
    tiles += fmt::format("{}{} ", std::lround(tile.X), std::lround(tile.Y));
  }
  // X then Y of each point. The line zigzags up and down the columns as far as 21, goes back over
  // 20 to 00, then draws the rows: 00 is the end of the lower one, and 01 to 21 is the upper.
  EXPECT_EQ(tiles, "00 01 11 10 20 21 20 00 01 21 ");
}

}  // namespace
}  // namespace Crownspire
