#pragma once

#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Tutorials {

/// Asks now and then, on entering a city, whether the player likes the game, until they have gone to rate it.
class RateGameObserver final : public Utils::PersistentSingleton<RateGameObserver> {
 public:
  /// Without asking whether it is time.
  void ShowPopup() { StartRoutine(LoadPopup()); }

 private:
  void Start() override;
  static bool IsDue();
  static Routine LoadPopup();
};

}  // namespace Crownspire::Tutorials
