/*
 * Builds towers of flat boxes under one root and steps the game to see them stand, topple, ride
 * along or report contacts. Child 0 of the root is the fixed floor box and later children are
 * stacked in order, so a child's index is also its place in the tower. A box is 1 high and 6.5
 * wide.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene3d/transform3d.h"

namespace Crownspire {
namespace {

class Physics : public testing::Test {
 protected:
  Physics() {
    root_.AddComponent<PhysicsWorld>();
    // Its top is at height 0, so box n of a straight tower rests with its centre at n - 0.5.
    Add({0, -0.5f, 0}).IsKinematic = true;
  }

  RigidBody& Add(Vec3 position) {
    GameObject& box = GameObject::Create("Box", root_);
    Transform3D::Of(box).Position = position;
    Transform3D::Of(box).Scale = {6.5f, 1, 6.5f};
    return box.AddComponent<RigidBody>();
  }

  /// Lets a box fall from just above the top one, this far to the side of it.
  RigidBody& Drop(float offset) { return Add(Box(root_.ChildCount() - 1).Position + Vec3{offset, 1.005f, 0}); }
  Transform3D& Box(int index) { return Transform3D::Of(root_.Child(index)); }

  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) runtime_.Step();
  }

  Runtime runtime_;
  // Declared after the runtime, so that the runtime exists before the first object is made.
  GameObject& root_ = GameObject::Create("Tower");
};

TEST_F(Physics, AHundredCentredBoxesStand) {
  for (int count = 1; count <= 100; ++count) {
    Drop(0);
    // Keeps the top fifteen boxes moving freely and holds those below: at 16 boxes, box 1 is
    // fixed.
    if (count > 15) Box(count - 15).GetComponent<RigidBody>()->IsKinematic = true;
    Run(30);
  }
  Run(600);
  EXPECT_LT((Box(100).Position - Vec3{0, 99.5f, 0}).Length(), 0.1f);
  EXPECT_GT(Box(100).Rotation.Turn({0, 1, 0}).Y, 0.9999f);
}

TEST_F(Physics, AOneSidedStackTopples) {
  for (int count = 1; count <= 6; ++count) {
    Drop(1.2f);
    Run(30);
    // Four boxes have their common centre 1.2 * (1+2+3+4) / 4 = 3.0 to the side, still above the
    // floor box with its half width of 3.25. A fifth moves it to 3.6, and the stack tips.
    if (count == 4) {
      EXPECT_NEAR(Box(4).Position.Y, 3.5f, 0.02f);
    }
  }
  Run(180);
  EXPECT_LT(Box(6).Position.Y, 0);
}

TEST_F(Physics, AMovedKinematicBoxCarriesTheStackWhileTheRootIsScaled) {
  for (int count = 0; count < 15; ++count) {
    Drop(0);
    Run(10);
  }
  // Positions are relative to the root, so the expected ones below do not shrink with it.
  Transform3D::Of(root_).Scale = {0.3f, 0.3f, 0.3f};
  for (int frame = 0; frame <= 60 * 9; ++frame) {
    // Swings between 0 and 0.4, one turn in 120 frames. 540 frames are four and a half turns, so
    // it ends at 0.4.
    Box(0).Position.X = 0.2f - 0.2f * std::cos(static_cast<float>(frame * 3) * RadiansPerDegree);
    Run(1);
  }
  Run(120);
  EXPECT_EQ(Box(0).Position, (Vec3{0.4f, -0.5f, 0}));
  EXPECT_LT((Box(15).Position - Vec3{0.4f, 14.5f, 0}).Length(), 0.01f);
}

TEST_F(Physics, TheFirstContactIsReportedOncePerActivation) {
  RigidBody& body = Add({0, 2, 0});
  int contacts = 0;
  body.FirstContact.Connect(nullptr, [&] {
    // The second contact destroys the body from within its own signal. The body may not be used
    // after that.
    if (++contacts == 2) body.Object().DestroyNow();
  });
  Run(10);
  EXPECT_EQ(contacts, 0);
  // A sixth of a second of free fall. The box has come down by less than half a unit and is still
  // in the air.
  EXPECT_NEAR(body.Velocity.Y, -5, 0.05f);
  Run(60);
  EXPECT_EQ(contacts, 1);

  body.Object().SetActive(false);
  body.Object().SetActive(true);
  Run(10);
  EXPECT_EQ(contacts, 2);
}

}  // namespace
}  // namespace Crownspire
