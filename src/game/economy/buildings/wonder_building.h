#pragma once

#include "game/economy/buildings/user_building.h"

namespace Crownspire::Locations {

/// A building that any one city may hold, and whose levels are paid with cards or workers instead of coins.
class WonderBuilding : public UserBuilding {
 public:
  using UserBuilding::UserBuilding;

  /// Cards that are not used yet.
  int UpgradesUnlocked = 0;

  /// The city that must be unlocked before it is drawn, or none.
  const LocationInfo* LockToLocation() const;
  int ChanceMultiply() const;
  /// Its weight in the draw: 0 once no further card could be used.
  int ChanceCount() const { return HaveMaxCards() ? 0 : ChanceMultiply(); }
  bool HaveMaxCards() const;
  bool CanUpgrade() const { return UpgradesUnlocked > 0; }
  /// The player doesn't own it at all.
  bool NotHaveCard() const;
  /// A card has come that the player hasn't seen.
  bool NewToUser() const { return newToUser_; }

  void Init(int cards) { UpgradesUnlocked = cards; }
  void AddUpgrade(int count);
  void RemoveUpgrade();
  void SetAsSeen() { newToUser_ = false; }

 private:
  bool newToUser_ = false;
};

}  // namespace Crownspire::Locations
