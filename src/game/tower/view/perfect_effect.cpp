/*
 * Flashes an outline around the foot of a block and, on a streak, sends out fainter copies that
 * grow as they fade. Play works out one start pose and gives it both to Show, for the bright
 * outline under this object, and to SendWaves, which calls Show again for each wave. Show hands
 * its outline back to the pool itself, so callers must not use one after its fade.
 */
#include "game/tower/view/perfect_effect.h"

#include <algorithm>

#include "engine/scene3d/mesh.h"
#include "engine/tween/tween.h"
#include "game/tower/settings/tower_skin.h"

namespace Crownspire::Tower {
namespace {

/// How much wider than the block the outline is.
constexpr float Rim = 0.7f;
constexpr int MaxWaves = 5;
constexpr float WaveInterval = 0.17f;
constexpr float WaveGrowth = 1.5f;

}  // namespace

PerfectEffect::PerfectEffect(const TowerSkin& skin)
    : rotation_(Quaternion::Euler(skin.EffectRotation)), outlines_([&skin]() -> GameObject& {
        GameObject& outline = GameObject::CreateDetached("PerfectOutline");
        Transform3D::Of(outline);
        outline.AddComponent<FlatMesh>().Picture = Sprite::Named(skin.EffectTemplate);
        return outline;
      }) {}

void PerfectEffect::Play(Vec3 position, Vec3 size, int streakCount) {
  // The outline is flat, so the block's depth, Z, becomes its Y scale.
  const Pose start{position - Vec3{0, size.Y / 2, 0}, rotation_, {size.X + Rim, size.Z + Rim, 1}};
  Show(start, &Object(), {.Alpha = 0.75f, .RiseTime = 0.2f, .FadeTime = 1});
  // A streak of 1 gives -1 and so no waves, 2 gives one, 3 gives three, and from 4 on the limit of
  // five holds.
  StartRoutine(SendWaves(start, std::min(2 * streakCount - 3, MaxWaves)));
}

Routine PerfectEffect::SendWaves(Pose start, int count) {
  constexpr Glow Faint{.Alpha = 0.25f, .RiseTime = 0.1f, .FadeTime = 0.5f};
  for (int wave = 0; wave < count; ++wave) {
    Transform3D& place = Transform3D::Of(Show(start, nullptr, Faint));
    // Growth lasts 0.6 s, exactly as long as the fade. The pose is captured by value because the
    // last wave is still growing when this routine ends.
    Tween::Float(place, 1, WaveGrowth, Faint.RiseTime + Faint.FadeTime, [&place, start](float growth) {
      place.Scale = start.Scale * Vec3{growth, growth, 1};
    }).SetEase(Ease::InSine);
    co_await WaitSeconds{WaveInterval};
  }
}

GameObject& PerfectEffect::Show(const Pose& pose, GameObject* parent, Glow glow) {
  GameObject& outline = outlines_.Spawn(parent);
  // Replaces the scale too, which an earlier wave may have left enlarged.
  static_cast<Pose&>(Transform3D::Of(outline)) = pose;
  Mesh& mesh = *outline.GetComponent<FlatMesh>();
  const auto setAlpha = [&mesh](float alpha) { mesh.Tint.A = alpha; };
  setAlpha(0);
  Tween::Sequence(*this)
      .Append(Tween::Float(mesh, 0, glow.Alpha, glow.RiseTime, setAlpha).SetEase(Ease::Linear))
      .Append(Tween::Float(mesh, glow.Alpha, 0, glow.FadeTime, setAlpha).SetEase(Ease::Linear))
      .OnComplete([this, &outline] { outlines_.Despawn(outline); });
  return outline;
}

}  // namespace Crownspire::Tower
