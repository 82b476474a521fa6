/*
 * Moves pooled objects along straight paths with tweens and returns them to their pools on
 * arrival. With `AutoSpawn` on, a random wait leads to a spawn, and an arrival starts the next
 * wait. Objects on their way are listed in `travellers_` with their pool and tweens, which is how
 * disabling the component finds and removes them.
 */
#include "game/economy/field/iso_spawner.h"

#include "engine/core/random.h"
#include "engine/iso/iso_object.h"
#include "engine/iso/iso_world.h"
#include "engine/iso/sprite_renderer.h"
#include "game/economy/field/field.h"
#include "game/economy/field/walker.h"

namespace Crownspire::Locations {
namespace {

template <class Item>
const Item& AnyOf(const std::vector<Item>& items) {
  return items.at(Random::Range(0, static_cast<int>(items.size())));
}

Vec3 OnGround(Vec2 position) {
  return {position.X, position.Y, 0};
}

}  // namespace

void IsoSpawner::OnEnable() {
  if (AutoSpawn) StartRoutine(StartSpawn());
}

void IsoSpawner::OnDisable() {
  // Routines stop first, so a pending wait can't spawn anything after the field has been cleared.
  StopAllRoutines();
  KillAll();
}

Routine IsoSpawner::StartSpawn() {
  co_await WaitSeconds{Random::Range(TimeBetweenSpawn.X, TimeBetweenSpawn.Y)};
  SpawnRandom();
}

GameObject& IsoSpawner::SpawnRandom(const ObjectTemplate* source, float speed, int pathIndex) {
  if (source == nullptr) source = &AnyOf(ObjectsForSpawn);
  if (speed < 0) speed = Random::Range(Speed.X, Speed.Y);
  return SpawnObject(*source, speed, pathIndex >= 0 && pathIndex < std::ssize(Paths) ? Paths[pathIndex] : AnyOf(Paths));
}

GameObject& IsoSpawner::SpawnObject(const ObjectTemplate& source, float speed, const Waypoint& waypoint) {
  IsoWorld& world = *Field::Instance()->World;
  // Pools are keyed by the template's address, so a template must stay where it is in memory. Map
  // elements don't move, which keeps `pool` valid for the arrival callback.
  ObjectPool& pool = pools_.try_emplace(&source, source).first->second;
  GameObject& object = pool.Spawn(&world.Object());
  const Ref<IsoObject> iso = object.GetComponent<IsoObject>();
  const Ref<SpriteRenderer> renderer = object.GetComponentInChildren<SpriteRenderer>();

  const Vec3 start = OnGround(waypoint.StartPos);
  const Vec3 way = OnGround(waypoint.EndPos) - start;
  // In seconds: 10 tiles at 2 tiles a second take 5, and with a `FadeTime` of 0.2 the fade-out
  // begins at 4.8.
  const float duration = way.Length() / speed;
  renderer->SetColor(Color().WithAlpha(0));
  iso->SetPosition(start);
  if (Walker* walker = object.GetComponent<Walker>()) walker->Face(world.Project(way));

  const auto advance = [iso, start, way](float share) { iso->SetPosition(start + way * share); };
  const Tween fadeIn = Tween::Fade(*renderer, 1, FadeTime);
  const Tween fadeOut = Tween::Fade(*renderer, 0, FadeTime).SetDelay(duration - FadeTime);
  const Tween move = Tween::Float(object, 0, 1, duration, advance).SetEase(Ease::Linear);
  move.OnComplete([this, &object, &pool] { OnArrived(object, pool); });
  travellers_.push_back({&object, &pool, {fadeIn, fadeOut, move}});
  return object;
}

void IsoSpawner::OnArrived(GameObject& object, ObjectPool& pool) {
  // The record goes before the object returns to the pool, or `KillAll` would despawn it a second
  // time.
  std::erase_if(travellers_, [&object](const Traveller& traveller) { return traveller.Object == &object; });
  pool.Despawn(object);
  if (AutoSpawn) StartRoutine(StartSpawn());
}

void IsoSpawner::PauseAll() {
  for (const Traveller& traveller : travellers_) {
    for (const Tween& tween : traveller.Tweens) tween.Kill();
  }
}

void IsoSpawner::KillAll() {
  PauseAll();
  for (const Traveller& traveller : std::exchange(travellers_, {})) {
    if (traveller.Object) traveller.Pool->Despawn(*traveller.Object);
  }
}

}  // namespace Crownspire::Locations
