#pragma once

#include "engine/core/component.h"
#include "engine/core/object_pool.h"
#include "engine/scene3d/transform3d.h"

namespace Crownspire::Tower {

struct TowerSkin;

/// The outline that flashes around the foot of a perfectly placed block, and the waves that a streak sends out.
class PerfectEffect : public Component {
 public:
  explicit PerfectEffect(const TowerSkin& skin);

  void Play(Vec3 position, Vec3 size, int streakCount);

 private:
  struct Glow {
    float Alpha;
    float RiseTime;
    float FadeTime;
  };

  Routine SendWaves(Pose start, int count);
  /// The outline goes back to the pool when it has faded.
  GameObject& Show(const Pose& pose, GameObject* parent, Glow glow);

  Quaternion rotation_;
  ObjectPool outlines_;
};

}  // namespace Crownspire::Tower
