#pragma once

#include "game/tower/blocks/block.h"

namespace Crownspire::Tower {

/// A placed block of the collapsing tower. It tells when it has landed, and goes away once it has fallen off.
class GameBlock : public Component {
 public:
  static constexpr float MinY = -10;

  explicit GameBlock(Block& block) : block_(block) {}

  /// At its first collision after each spawn.
  Signal<> AfterDrop;

 private:
  void Awake() override;
  void OnEnable() override { block_.Body()->IsKinematic = false; }
  void Update() override;

  Block& block_;
};

}  // namespace Crownspire::Tower
