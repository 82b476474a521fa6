/*
 * Checks the geometry of the 3D scene without drawing it: transforms and rotations, the texture
 * coordinates of boxes, and the order in which boxes are painted over each other.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/scene3d/draw_order.h"
#include "engine/scene3d/mesh.h"

namespace Crownspire {
namespace {

TEST(Transform3D, WorldAndLocalAgreeToTheBitUntilTheRootIsScaled) {
  const Runtime runtime;
  Transform3D& root = Transform3D::Of(GameObject::Create("Root"));
  Transform3D& child = Transform3D::Of(GameObject::Create("Child", root.Object()));
  const Vec3 place{123.456f, 9950.1f, -0.3f};
  child.SetWorldPosition(place);
  EXPECT_EQ(child.Position, place);
  EXPECT_EQ(child.WorldPosition(), place);
  // Halving a float is exact at these sizes, so even here the comparison needs no tolerance.
  root.Scale = {0.5f, 0.5f, 0.5f};
  EXPECT_EQ(child.WorldPosition(), place / 2);
}

TEST(Quaternion, GivesItsAnglesBackBetween0And360) {
  EXPECT_LT((Quaternion::Euler({-4, 45, 6}).EulerAngles() - Vec3{356, 45, 6}).Length(), 0.01f);
  // A pitch of 30 degrees tips the forward axis down by sin 30 = 0.5; the turn of 45 about Y
  // leaves its height alone.
  EXPECT_NEAR(Quaternion::Euler({30, 45, 0}).Turn({0, 0, 1}).Y, -0.5f, 1e-5f);
}

TEST(BoxMesh, WithFrontAndRightFlippedEveryPictureRunsAlongTheAxes) {
  const Runtime runtime;
  GameObject& box = GameObject::Create("Box");
  const Vec3 size{200, 100, 400};
  Transform3D::Of(box).Scale = size;
  BoxMesh& mesh = box.AddComponent<BoxMesh>();
  for (int side = 0; side < 6; ++side) mesh.Tiling(static_cast<BoxSide>(side)) = {{1000, 1000}, {}};
  // Set before CreateMeshAndUVs, which builds the coordinates from the tilings.
  mesh.Tiling(BoxSide::Front).Flip = mesh.Tiling(BoxSide::Right).Flip = true;
  mesh.CreateMeshAndUVs();
  for (int side = 0; side < 6; ++side) {
    const Mesh::Face& face = mesh.Faces()[side];
    // Corners are those of the unscaled box, so the size is applied here; a picture spans 1000
    // units.
    const Vec3 at = face.Corners[0] * size / 1000;
    const Vec2 expected = side < 2 ? Vec2{at.Z, at.X} : side < 4 ? Vec2{at.Z, at.Y} : Vec2{at.X, at.Y};
    EXPECT_LT((face.Uvs[0] - expected).Length(), 1e-6f) << side;
  }
}

TEST(DrawOrder, FollowsWhatLiesOnWhatRatherThanTheCentres) {
  const std::vector<SeenBox> boxes = {
      {{{300, 99.8f, 300}, {}, {650, 100, 650}}, CanvasRect},  // overhangs away from the camera
      {{{-355, 0, 0}, {}, {60, 100, 650}}, CanvasRect},        // cut off on the near side
      {{{0, 0, 0}, {}, {650, 100, 650}}, CanvasRect},
      {{{355, 0, 0}, {}, {60, 100, 650}}, CanvasRect},  // cut off on the far side
  };
  // The view runs along about (0.61, -0.5, 0.61). By centres, box 0 is 318 deep and box 2 is 0, so
  // sorting by depth would paint box 0 first, although it rests on box 2. Their 0.2 of overlap in
  // height must not upset the order either.
  const std::vector<std::size_t> order = BackToFront(boxes, Quaternion::Euler({30, 45, 0}).Turn({0, 0, 1}));
  const auto turn = [&](std::size_t box) { return std::ranges::find(order, box) - order.begin(); };
  EXPECT_LT(turn(3), turn(2));
  EXPECT_LT(turn(2), turn(1));
  EXPECT_LT(turn(2), turn(0));
}

}  // namespace
}  // namespace Crownspire
