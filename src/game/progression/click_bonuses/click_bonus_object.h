#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "game/progression/click_bonuses/click_bonus.h"

namespace Crownspire {
class Image;
class SpriteRenderer;
}  // namespace Crownspire

namespace Crownspire::ClickBonuses {

/// A bonus on its way over the city.
class ClickBonusObject : public Component {
 public:
  /// A new detached object, fit for an `IsoSpawner`.
  static GameObject& Create(std::string_view sprite, std::string_view glow);
  /// The one whose picture is at this point of the canvas, or none.
  static ClickBonusObject* At(Vec2 point);

  bool CanPick = true;

  /// On the canvas.
  Rect Bounds() const;
  /// Without this, the reward is drawn at the tap.
  void SetBonus(std::unique_ptr<IClickBonus> bonus) { bonus_ = std::move(bonus); }
  /// The tap.
  void SetUsed();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Ref<SpriteRenderer> picture_;
  Ref<Image> glow_;
  Tween glowTween_;
  std::unique_ptr<IClickBonus> bonus_;
  bool used_ = false;
};

}  // namespace Crownspire::ClickBonuses
