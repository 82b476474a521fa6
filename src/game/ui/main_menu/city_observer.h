#pragma once

#include "game/foundation/persistent_singleton.h"

namespace Crownspire::UI {

/// Announces each city once, when the player's crowns reach its price.
class CityObserver final : public Utils::PersistentSingleton<CityObserver> {
  void OnEnable() override;
  void OnAllPrestigeChanged();
};

}  // namespace Crownspire::UI
