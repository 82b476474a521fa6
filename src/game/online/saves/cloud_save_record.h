#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/economy/saves/save_data.h"

namespace Crownspire::Cloud {

/// A save as the server stores it.
struct CloudSaveRecord {
  explicit CloudSaveRecord(const Saves::OnlineSaveData& save) : Save(save.Compress()) {}

  std::string Save;

  std::string ToJson() const;
  /// Throws `std::runtime_error` when the text is damaged or holds no game.
  static Saves::OnlineSaveData FromJson(std::string_view json);
};

/// What the cloud holds for the player.
struct OnlineSave {
  std::optional<Saves::OnlineSaveData> Record;
  bool FromOtherDevice = false;
};

/// Tells one cloud copy from another, so that each is offered once.
std::string SaveFingerprint(const Saves::OnlineSaveData& save);
/// The player has answered the offer of this copy on this device, or loaded it. Only an answer counts: a copy that was
/// shown while the game was closed is offered again.
bool IsAnswered(const Saves::OnlineSaveData& copy);
void NoteAnswered(const Saves::OnlineSaveData& copy);

}  // namespace Crownspire::Cloud
