/*
 * Keeps Bullet behind two types, so that its headers are needed here alone. A simulation owns the
 * world; a box owns its shape and body, enters the world when it is made and leaves it when it is
 * destroyed, and shares ownership of the simulation so that the world outlives it. Each frame must
 * go `Write`, `Step`, `Read`: the pose last written is the goal for a kinematic box, while the
 * others move by their speeds, gravity and contacts.
 */
#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Crownspire {
namespace {

/// With its default rate and iterations, a tall stack falls over by itself.
constexpr float StepsPerSecond = 240;
constexpr int SolverIterations = 50;
constexpr float Friction = 0.9f;
constexpr float ThinnestSide = 0.01f;

btVector3 ToBullet(Vec3 vector) {
  return {vector.X, vector.Y, vector.Z};
}

Vec3 FromBullet(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}

btTransform ToTransform(const Pose& pose) {
  const Quaternion& turn = pose.Rotation;
  return btTransform(btQuaternion(turn.X, turn.Y, turn.Z, turn.W), ToBullet(pose.Position));
}

// Bullet wants half of each side. A side that is zero or negative counts as 0.01, so a box that
// should move never ends up with a mass of 0.
btVector3 HalfExtents(Vec3 size) {
  return ToBullet({std::max(size.X, ThinnestSide), std::max(size.Y, ThinnestSide), std::max(size.Z, ThinnestSide)}) / 2;
}

btRigidBody::btRigidBodyConstructionInfo Describe(btBoxShape& shape, const Pose& pose, bool kinematic) {
  const btVector3 half = shape.getHalfExtentsWithMargin();
  // The volume, at a density of 1: half sides of 1, 0.5 and 2 give 8, as do whole sides of 2, 1
  // and 4. To Bullet, a mass of 0 means that forces don't move the body.
  const float mass = kinematic ? 0 : 8 * half.x() * half.y() * half.z();
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
  shape.calculateLocalInertia(mass, info.m_localInertia);
  info.m_startWorldTransform = ToTransform(pose);
  info.m_friction = Friction;
  info.m_angularDamping = 0.05f;
  return info;
}

}  // namespace

struct Simulation::Parts {
  /// Bullet's default pools take several megabytes.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  // Each part is declared before those that point to it, so it is also destroyed after them.
  btDefaultCollisionConfiguration Configuration{SmallPools()};
  btCollisionDispatcher Dispatcher{&Configuration};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
  // Not owned: each box adds and erases its own entry.
  std::vector<SimulatedBox::Parts*> Boxes;
};

struct SimulatedBox::Parts {
  Parts(const Pose& pose, bool kinematic)
      : Shape(HalfExtents(pose.Scale)), Body(Describe(Shape, pose, kinematic)), Kinematic(kinematic), Known(pose) {}

  // Must come before `Body`, which is built from it and keeps a pointer to it.
  btBoxShape Shape;
  btRigidBody Body;
  bool Kinematic;
  /// As the game last saw or set it.
  Pose Known;
  bool Touched = false;
};

Simulation::Simulation() : parts_(std::make_unique<Parts>()) {
  btContactSolverInfo& solver = parts_->World.getSolverInfo();
  solver.m_numIterations = SolverIterations;
  // Without these a swayed stack creeps sideways, by several units a second at its top.
  solver.m_solverMode |=
      SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION | SOLVER_RANDMIZE_ORDER;
}

Simulation::~Simulation() = default;

void Simulation::Step(float seconds, float gravity) {
  if (seconds <= 0) return;
  parts_->World.setGravity(ToBullet({0, -gravity, 0}));
  // Steps of about 1/240 of a second: a frame of 1/60 takes 4. A very short frame would round to
  // 0, so it gets 1.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds * StepsPerSecond)));
  for (int left = steps; left > 0; --left) {
    // Bullet works out a kinematic body's speed from how far it is moved, and friction passes that on.
    for (SimulatedBox::Parts* box : parts_->Boxes) {
      if (!box->Kinematic) continue;
      btTransform next = ToTransform(box->Known);
      // With 4 steps left it goes a quarter of the way, then a third of the rest, then half, then
      // all of it: equal distances that end on the goal. The rotation is set in full at the first
      // step.
      next.setOrigin(box->Body.getWorldTransform().getOrigin().lerp(next.getOrigin(), 1 / static_cast<float>(left)));
      box->Body.setWorldTransform(next);
    }
    // With 0 here, Bullet takes the time given as one step, instead of cutting it into fixed steps
    // and saving up the remainder.
    parts_->World.stepSimulation(seconds / static_cast<float>(steps), 0);

    // Checked after every small step, so a touch that starts and ends within a frame still counts.
    for (int index = 0; index < parts_->Dispatcher.getNumManifolds(); ++index) {
      const btPersistentManifold& pair = *parts_->Dispatcher.getManifoldByIndexInternal(index);
      // Bullet also keeps manifolds for pairs that are merely near each other.
      if (pair.getNumContacts() == 0) continue;
      for (const btCollisionObject* body : {pair.getBody0(), pair.getBody1()}) {
        static_cast<SimulatedBox::Parts*>(body->getUserPointer())->Touched = true;
      }
    }
  }
}

SimulatedBox::SimulatedBox(std::shared_ptr<Simulation> simulation, const Pose& pose, bool kinematic)
    : simulation_(std::move(simulation)), parts_(std::make_unique<Parts>(pose, kinematic)) {
  btRigidBody& body = parts_->Body;
  // Replaces the static flag that a mass of 0 brings. It has to be set before the body is added,
  // when the world sorts bodies by kind.
  if (kinematic) body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  body.setUserPointer(parts_.get());
  // A sleeping body would ignore the speeds that `Write` sets.
  body.setActivationState(DISABLE_DEACTIVATION);
  simulation_->parts_->World.addRigidBody(&body);
  simulation_->parts_->Boxes.push_back(parts_.get());
}

SimulatedBox::~SimulatedBox() {
  simulation_->parts_->World.removeRigidBody(&parts_->Body);
  std::erase(simulation_->parts_->Boxes, parts_.get());
}

bool SimulatedBox::Suits(Vec3 size, bool kinematic) const {
  return size == parts_->Known.Scale && kinematic == parts_->Kinematic;
}

void SimulatedBox::Write(const Pose& pose, Vec3 velocity, Vec3 angularVelocity) {
  if (!parts_->Kinematic) {
    // Bullet holds the rotation as a matrix, so putting back an unchanged pose every frame would
    // add rounding errors to it.
    if (pose != parts_->Known) parts_->Body.setCenterOfMassTransform(ToTransform(pose));
    parts_->Body.setLinearVelocity(ToBullet(velocity));
    parts_->Body.setAngularVelocity(ToBullet(angularVelocity));
  }
  parts_->Known = pose;
}

void SimulatedBox::Read(Pose& pose, Vec3& velocity, Vec3& angularVelocity) {
  velocity = FromBullet(parts_->Body.getLinearVelocity());
  angularVelocity = FromBullet(parts_->Body.getAngularVelocity());
  if (parts_->Kinematic) return;
  const btQuaternion turn = parts_->Body.getOrientation();
  pose.Position = FromBullet(parts_->Body.getCenterOfMassPosition());
  pose.Rotation = {turn.x(), turn.y(), turn.z(), turn.w()};
  // Lets the next `Write` tell a change by the game from the simulation's own movement.
  parts_->Known = pose;
}

bool SimulatedBox::HasTouched() const {
  return parts_->Touched;
}

}  // namespace Crownspire
