#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace Crownspire {
class SpriteRenderer;
}

namespace Crownspire::Locations {

struct WalkerArt;

/// A car, boat or figure that shows the side which suits its way.
class Walker : public Component {
 public:
  /// A new detached object, fit for an `IsoSpawner`.
  static GameObject& Create(const WalkerArt& art);

  Walker(const WalkerArt& art, SpriteRenderer& renderer);

  /// The direction is on the screen.
  void Face(Vec2 direction);

 private:
  SpriteRenderer& renderer_;
  Sprite front_;
  Sprite back_;
};

}  // namespace Crownspire::Locations
