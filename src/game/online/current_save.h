#pragma once

#include "game/economy/saves/save_system.h"

namespace Crownspire::Cloud {

/// The player's save; none before it is loaded, and in a tool that runs no game.
inline const Saves::OnlineSaveData* CurrentSave() {
  const Ref<Saves::SaveSystem> saves = Saves::SaveSystem::Existing();
  return saves ? saves->GetLastSave() : nullptr;
}

}  // namespace Crownspire::Cloud
