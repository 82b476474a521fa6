/*
 * Sends clouds across the band one after another while it is active. A routine spawns a cloud,
 * waits a random time and repeats. Each cloud is moved by a tween that destroys it on ending, so
 * completing the tweens also clears the clouds.
 */
#include "game/ui/widgets/clouds.h"

#include "engine/core/random.h"
#include "engine/kit/kit.h"

namespace Crownspire::UI {

Clouds::Clouds() {
  for (const char* sprite : {"fx/cloud_1", "fx/cloud_2", "fx/cloud_3"}) {
    CloudTemplates.emplace_back([sprite] { return Kit::Picture(sprite); });
  }
}

void Clouds::Awake() {
  currentCloud_ = Random::Range(0, static_cast<int>(CloudTemplates.size()) - 1);
}

void Clouds::OnEnable() {
  StartRoutine(CloudTimer());
}

void Clouds::OnDisable() {
  StopAllRoutines();
  for (const Tween& tween : std::exchange(tweens_, {})) tween.Complete();
}

Routine Clouds::CloudTimer() {
  // An empty list ends the routine at once, which also keeps SpawnCloud from taking a remainder by
  // 0.
  while (!CloudTemplates.empty()) {
    SpawnCloud();
    co_await WaitSeconds{Random::Range(TimeBetweenClouds.X, TimeBetweenClouds.Y)};
  }
}

void Clouds::SpawnCloud() {
  currentCloud_ = (currentCloud_ + 1) % static_cast<int>(CloudTemplates.size());
  const Rect area = Transform().LocalRect();
  const float height = Random::Range(0.0f, area.Height());
  const float speed = Random::Range(CloudSpeed.X, CloudSpeed.Y);

  // The right pivot on the left edge starts the cloud just outside the band.
  const Node cloud = Node(CloudTemplates[currentCloud_]())
                         .Anchor(At::BottomLeft)
                         .Pivot(At::BottomRight)
                         .Offset(0, height)
                         .In(Object());
  // Ended tweens are dropped here, so the list stays short however long the band runs.
  std::erase_if(tweens_, [](const Tween& tween) { return !tween.IsActive(); });
  tweens_.push_back(
      Tween::MoveX(cloud, area.Width() - area.Min.X, area.Width() / speed).SetEase(Ease::Linear).OnKill([cloud] {
        cloud.Object().Destroy();
      }));
}

}  // namespace Crownspire::UI
