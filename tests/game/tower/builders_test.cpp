/*
 * Checks how a dropped block is judged, cut, shrunk or left to physics in the different cities'
 * towers. Most tests open a city, drop blocks at exact offsets and compare the top block, the next
 * moving block and any falling piece with sizes worked out by hand. The offsets run along X and Z
 * in turn, starting with X, and each drop changes the size and place that the next one is measured
 * against. The last test needs no game and checks a skin's colours and stripes alone.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "game/economy/modifiers/modificator.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/tower/blocks/falling_block.h"
#include "game/tower/tower_test.h"

namespace Crownspire::Tower {
namespace {

using Enums::HitTypes;

// Null when no cut-off piece is in the scene, which some tests wait for or expect.
Block* FallingPiece() {
  const auto* piece = GameObject::FindComponent<FallingBlock>();
  return piece != nullptr ? piece->GetComponent<Block>() : nullptr;
}

/// The point of its picture that a block shows on one side, at a place given relative to the block's middle.
Vec2 PictureAt(const Block& block, BoxSide side, Vec3 place) {
  // Corners 1 and 3 are the neighbours of corner 0, so the two edges span the face. The place is
  // projected on each edge, and the fraction reached moves the picture point by the same fraction
  // of that edge's UVs. Halfway along both gives the middle of the picture. The distance from the
  // face itself adds nothing, being at right angles to both edges.
  const Mesh::Face& face = block.Box.Faces()[static_cast<int>(side)];
  Vec2 point = face.Uvs[0];
  for (const int corner : {1, 3}) {
    const Vec3 edge = (face.Corners[corner] - face.Corners[0]) * block.Place.Scale;
    point +=
        (face.Uvs[corner] - face.Uvs[0]) * (Dot(place - face.Corners[0] * block.Place.Scale, edge) / Dot(edge, edge));
  }
  return point;
}

TEST_F(TowerTest, AnOffsetOnALimitEarnsTheBetterVerdict) {
  Open("Megapolis");
  const float perfect = Builder().Settings->PerfectDelta;
  const float good = Builder().Settings->GoodDelta;
  const std::pair<Vec3, HitTypes> cases[] = {{{perfect, 9, -perfect}, HitTypes::Perfect},
                                             {{0, 0, -perfect - 0.01f}, HitTypes::Good},
                                             {{good, 0, good}, HitTypes::Good},
                                             {{good + 0.01f, 0, 0}, HitTypes::Normal},
                                             {{-5, 0, 3}, HitTypes::Normal},
                                             {{-5.01f, 0, 0}, HitTypes::Miss},
                                             {{0, 0, 3.01f}, HitTypes::Miss}};
  for (const auto& [delta, verdict] : cases) {
    // With a block of 5 by 3 the last hits are at 5 on X and 3 on Z, limits included. Height plays
    // no part: the first case is 9 off in Y and still perfect.
    EXPECT_EQ(Builder().GetHitType(delta, {5, 1, 3}), verdict) << delta.X << ", " << delta.Z;
  }
}

TEST_F(TowerTest, ADropLandsInTheFrameOfThePressWhereTheBlockWasSeen) {
  Open("Megapolis");
  WaitUntil("the block over the tower", [] { return Builder().Delta().X < 3; });
  const float seen = Moving().Position.X;
  Input::PostPointerDown({0, 150});
  Step();
  // TowerHeight counts the ground too, so one drop makes 2, whereas the label on the screen shows
  // one less.
  EXPECT_EQ(Builder().TowerHeight(), 2);
  // The block is 6.5 wide and loses its offset. Had it moved on in the frame of the press, the cut
  // would differ from what was seen.
  EXPECT_FLOAT_EQ(Top().Scale.X, 6.5f - seen);
}

TEST_F(TowerTest, TheSweepQuickensWithHeightAndStreakAndWaitsForPopups) {
  Open("Megapolis");
  Builder().Object().AddComponent<Locations::CustomModifier>().Init(Enums::ModificatorTypes::SlowdownBlocks, 2);
  Play("drop 0 2");
  const auto travelled = [this] {
    const Vec3 from = Moving().Position;
    Step(60);
    return (Moving().Position - from).Length();
  };
  Utils::TriggerEvent(Events::PopupShowEvent{});
  EXPECT_EQ(travelled(), 0);
  Utils::TriggerEvent(Events::PopupHideEvent{});
  const BuildingSettings& tuning = *Builder().Settings;
  // Sixty steps are one second, so the distance equals the speed. Two centred drops give a height
  // of 3 with the ground and a streak of 2, and the modifier halves the sum.
  EXPECT_NEAR(travelled(), (tuning.StartBlockSpeed + 3 * tuning.SpeedPerBlock + 2 * tuning.SpeedPerStreak) / 2, 0.01);
}

TEST_F(TowerTest, WhenEveryPassMeetsTheSamePointsTheDriverDropsAtTheNearestOfThem) {
  Open("Megapolis");
  // At 60 units a second each frame moves the block by 1 from 7.5 out, so no frame comes nearer than 0.5 to the top.
  Builder().Object().AddComponent<Locations::CustomModifier>().Init(Enums::ModificatorTypes::SlowdownBlocks, 0.12);
  DropExactly(1);
  ASSERT_FLOAT_EQ(Builder().GetBlockSpeed(), 60);
  const double start = Time::GameTime();
  Drive::Drop(*this, 0);
  Step();
  // A driver that held out for a closer pass than 0.5 would never drop, as every pass meets the
  // same points.
  EXPECT_LT(Time::GameTime() - start, 5);
  EXPECT_EQ(Builder().TowerHeight(), 3);
  EXPECT_NEAR(std::abs(Top().Position.Z), 0.5f, 0.01f);
}

TEST_F(TowerTest, StackCutsTheOverhangOffAndBothPartsContinueThePattern) {
  Open("Megapolis");
  for (const Vec3 delta : {Vec3{1, 0, 0}, Vec3{0, 0, -2}, Vec3{-1.5f, 0, 0}, Vec3{0, 0, 0.75f}}) {
    const Vec3 size = Moving().Scale;
    const Vec3 dropped{Top().Position.X + delta.X, Moving().Position.Y, Top().Position.Z + delta.Z};
    const Vec3 cut{std::abs(delta.X), 0, std::abs(delta.Z)};
    std::vector<Vec2> pattern;
    // The picture at the block's middle, on all six sides, before the cut. Afterwards both parts
    // are asked for the same point in the world, given relative to their new middles.
    for (int side = 0; side < 6; ++side) pattern.push_back(PictureAt(*Builder().MovingBlock(), BoxSide(side), {}));

    Moving().Position = dropped;
    // Emitted directly, without a step in between, so the block drops exactly where it was put.
    Touch::Get().FingerDown.Emit({});
    const Block& piece = *FallingPiece();
    EXPECT_THAT(Top().Scale, IsNear(size - cut));
    EXPECT_THAT(Top().Position, IsNear(dropped - delta / 2));
    EXPECT_THAT(Moving().Scale, IsNear(size - cut));
    EXPECT_THAT(piece.Place.Scale, IsNear(delta.X != 0 ? Vec3{cut.X, 1, size.Z} : Vec3{size.X, 1, cut.Z}));
    // For the first offset of 1, the block reaches from -2.25 to 4.25 and the tower ends at 3.25.
    // The part that stays is 5.5 wide around 0.5, and the piece is 1 wide around 3.75, which is 1
    // + (6.5 - 1) / 2.
    EXPECT_THAT(piece.Place.Position, IsNear(dropped + (size * delta / delta.Length() - delta) / 2));
    for (const Block* part : {&piece, static_cast<const Block*>(Builder().Blocks().back().Get())}) {
      for (int side = 0; side < 6; ++side) {
        EXPECT_LT((PictureAt(*part, BoxSide(side), dropped - part->Place.Position) - pattern[side]).Length(), 1e-4f);
      }
    }
    Wait(0.5);
    // The piece tumbles: its upward axis has turned by more than 18 degrees.
    EXPECT_LT(piece.Place.Rotation.Turn({0, 1, 0}).Y, 0.95f);
    WaitUntil(
        "the piece to go", [] { return FallingPiece() == nullptr; }, 6);
  }
}

TEST_F(TowerTest, StackKeepsAGoodDropWholeAndGrowsTowardThePlayerAfterFivePerfects) {
  Open("Megapolis");
  DropExactly(0.4f);
  EXPECT_THAT(Top().Scale, IsNear(Vec3{6.5f, 1, 6.5f}));
  EXPECT_THAT(Top().Position, IsNear(Vec3{0.4f, 0.5f, 0}));
  DropExactly(0.8f);
  DropExactly(1);
  for (int count = 0; count < 4; ++count) DropExactly(0.2f);
  // The 0.8 came off Z and the 1 off X. The four perfect drops snapped to the tower, so neither
  // size nor place changed since.
  EXPECT_THAT(Top().Scale, IsNear(Vec3{5.5f, 1, 5.7f}));
  EXPECT_THAT(Top().Position, IsNear(Vec3{0.9f, 6.5f, 0.4f}));
  DropExactly(0);
  // The fifth perfect adds 0.5 on Z, and the middle moves by half of that, from 0.4 to 0.15, so
  // the far edge stays where it was.
  EXPECT_THAT(Top().Scale, IsNear(Vec3{5.5f, 1, 6.2f}));
  EXPECT_THAT(Top().Position, IsNear(Vec3{0.9f, 7.5f, 0.15f}));
  for (int count = 0; count < 2; ++count) DropExactly(0);
  // X grows from 5.5 to 6, while Z stops at the full 6.5 instead of reaching 6.7.
  EXPECT_THAT(Moving().Scale, IsNear(Vec3{6, 1, 6.5f}));
}

TEST_F(TowerTest, ShrinkingTakesTheOffsetOffBothAxesAndOnlyEgyptRecentres) {
  for (const auto& [city, x] : {std::pair("Egypt", 0.0f), std::pair("Future", 0.2f)}) {
    Open(city);
    DropExactly(0.4f);
    // The offset of 0.4 comes off both axes, 6.5 to 6.1. In Future the block rests at half the
    // offset, in Egypt back at the middle.
    EXPECT_THAT(Top().Position, IsNear(Vec3{x, 0.5f, 0}));
    EXPECT_THAT(Top().Scale, IsNear(Vec3{6.1f, 1, 6.1f}));
    EXPECT_EQ(Builder().Blocks().back()->Box.Tint, Builder().Skin->GetColor(1));
    for (int count = 0; count < 5; ++count) DropExactly(0.1f);
    EXPECT_THAT(Moving().Scale, IsNear(Vec3{6.5f, 1, 6.5f}));
    Play("miss");
    EXPECT_EQ(FallingPiece(), nullptr);
  }
}

TEST_F(TowerTest, AContinueClearsWhatIsAboveTheCheckpointAndKeepsTheStreak) {
  Open("Megapolis");
  // Undo takes a block off but not its part of the streak: six drops, an undo and one more drop
  // show 7x.
  Play("drop 0 6\npress Undo_Button\ndrop 0\nexpect StreakCount 7x\nmiss\npress Checkpoint_Button");
  EXPECT_EQ(Builder().TowerHeight(), 5);
  Play("drop 0\nexpect StreakCount 8x");

  // Too little is left of this one to go on, so it isn't counted.
  DropExactly(6.4f);
  EXPECT_FALSE(IsPlaying());
  Play("expect TowerHeight 5\npress Checkpoint_Button");
  // Blocks left over from above the checkpoint, or from the failed drop, would raise this count.
  EXPECT_EQ(GameObject::FindComponents<Block>().size(), 2 + 4 + 1);
}

TEST_F(TowerTest, InItalyAHundredCentredDropsStand) {
  Open("Italy");
  Play("drop 0 100\nwait 10");
  EXPECT_TRUE(IsPlaying());
  EXPECT_LT((Top().Position - Vec3{0, 99.5f, 0}).Length(), 0.5f);
  // With the ground at index 0 the hundredth block is at 100, so physics moves only 87 to 100 and
  // what lies below is fixed. After the undo 86 must stay fixed, although it is then nearer to the
  // top.
  EXPECT_TRUE(Builder().Blocks()[86]->Body()->IsKinematic);
  EXPECT_FALSE(Builder().Blocks()[87]->Body()->IsKinematic);
  Play("press Undo_Button");
  EXPECT_TRUE(Builder().Blocks()[86]->Body()->IsKinematic);
}

TEST_F(TowerTest, InItalyOneSidedDropsToppleAndAContinueRemovesTheHighestSteadyBlockToo) {
  Open("Italy");
  Play("drop 0 8\ndrop 2.8\ndrop 0\ndrop 2.8");
  WaitUntil(
      "the fall", [] { return !IsPlaying(); }, 4);
  Wait(4);
  EXPECT_FALSE(Builder().Blocks().back()->IsActive());
  EXPECT_EQ(Builder().GetCheckpointHeight(), 8);
  // The checkpoint height of 8 includes the ground, so seven of the eight centred blocks remain,
  // and five more make 12.
  Play("press Checkpoint_Button\nexpect TowerHeight 7\ndrop 0 5\nwait 4\nexpect TowerHeight 12");
  EXPECT_TRUE(IsPlaying());
}

TEST_F(TowerTest, InItalyNothingDropsOnAFallingOrTiltedBlockAndALastingTiltEndsTheGame) {
  Open("Italy");
  Play("drop 0");
  EXPECT_FALSE(Builder().CanDropBlock());
  Wait(0.5);
  // Keeps physics from turning the block back, so it holds the angles set below. The loop ends at
  // 6 degrees, and that tilt is what runs out the time in the waits after it.
  Builder().Blocks().back()->Body()->IsKinematic = true;
  for (const auto& [degrees, isLevel] : {std::pair(-4.0f, true), std::pair(6.0f, false)}) {
    Top().Rotation = Quaternion::Euler({0, 0, degrees});
    EXPECT_EQ(Builder().CanDropBlock(), isLevel);
  }
  Wait(2.2);
  EXPECT_TRUE(IsPlaying());
  Wait(0.4);
  EXPECT_FALSE(IsPlaying());
}

TEST_F(TowerTest, InItalyATallTowerSwaysByAFifthOfItsLean) {
  Open("Italy");
  Play("drop 0 13");
  DropExactly(1);
  // A reference that follows the block as it sways, while start keeps the place it had at rest.
  const Vec3& base = Builder().Blocks()[1]->Place.Position;
  const Vec3 start = base;
  DropExactly(0);
  Wait(0.7);
  // One block lies 1 off on Z, and a fifth of that is 0.2.
  EXPECT_NEAR(base.Z - start.Z, 0.2f, 0.02f);
  Play("miss");
  EXPECT_NEAR(base.Z, start.Z, 0.01f);
}

TEST(TowerSkin, ColoursBlendRoundTheGradientAndStripesRepeat) {
  StripedTowerSkin skin;
  EXPECT_EQ(skin.GetColor(7), Color());
  skin.Colors = {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}};
  // Each colour leads into the next over five blocks, and the last leads back into the first.
  // Height 14 is four fifths of the way from 1 to 0, hence 0.2.
  for (const auto& [height, red] : {std::pair(0, 0.0f), {2, 0.2f}, {5, 0.5f}, {14, 0.2f}}) {
    EXPECT_NEAR(skin.GetColor(height).R, red, 1e-6f) << height;
  }
  skin.Blocks.resize(3);
  // Three stripes repeat, so height 4 takes index 1. The ground has one template whatever the
  // height.
  EXPECT_EQ(skin.GetBlock(Enums::BlockTypes::Falling, 4), &skin.Blocks[1].FallingBlockTemplate);
  EXPECT_EQ(skin.GetBlock(Enums::BlockTypes::Ground, 4), &skin.GroundTemplate);
}

}  // namespace
}  // namespace Crownspire::Tower
