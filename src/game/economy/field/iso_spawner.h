#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_pool.h"
#include "engine/tween/tween.h"
#include "game/economy/cities/catalog.h"

namespace Crownspire::Locations {

/// Sends objects along straight paths over the field, fading them in and out.
///
/// Each template makes an object with an `IsoObject`, and a `SpriteRenderer` on it or below it.
class IsoSpawner : public Component {
 public:
  /// Whether it sends them by itself, one at a time. Set the fields before the object becomes active.
  bool AutoSpawn = true;
  std::vector<ObjectTemplate> ObjectsForSpawn;
  std::vector<Waypoint> Paths;
  /// The least and the most: seconds of waiting, and tiles a second.
  Vec2 TimeBetweenSpawn;
  Vec2 Speed;
  float FadeTime = 0.2f;

  /// Draws by chance whatever is left out or out of range. The template is one of `ObjectsForSpawn`.
  GameObject& SpawnRandom(const ObjectTemplate* source = nullptr, float speed = -1, int pathIndex = -1);
  GameObject& SpawnObject(const ObjectTemplate& source, float speed, const Waypoint& waypoint);

  /// Leaves the objects where they are, for good.
  void PauseAll();
  /// Takes all objects off the field.
  void KillAll();

 private:
  struct Traveller {
    Ref<GameObject> Object;
    ObjectPool* Pool;
    std::vector<Tween> Tweens;
  };

  void OnEnable() override;
  void OnDisable() override;

  Routine StartSpawn();
  void OnArrived(GameObject& object, ObjectPool& pool);

  std::map<const ObjectTemplate*, ObjectPool> pools_;
  std::vector<Traveller> travellers_;
};

}  // namespace Crownspire::Locations
