#pragma once

#include "game/economy/saves/save_system.h"

namespace Crownspire::Cloud {

/// The player's save; none before it is loaded, and in a tool that runs no game.
inline const Saves::OnlineSaveData* CurrentSave() {
  const Ref<Saves::SaveSystem> saves = Saves::SaveSystem::Existing();
  return saves ? saves->GetLastSave() : nullptr;
}

/// The save whose name and avatar the account shows. None while this device keeps a newer version's save: the game
/// in play then is only a stand-in, and the account goes on showing what the newer game wrote.
inline const Saves::OnlineSaveData* ProfileSave() {
  const Ref<Saves::SaveSystem> saves = Saves::SaveSystem::Existing();
  return saves && !saves->KeepsNewerSave() ? saves->GetLastSave() : nullptr;
}

}  // namespace Crownspire::Cloud
