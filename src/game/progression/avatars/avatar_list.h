#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace Crownspire {
class Json;
}
namespace Crownspire::Locations {
struct LocationInfo;
}

namespace Crownspire::Avatars {

/// A picture that the player may choose, and what it takes to have it.
struct AvatarData {
  /// Its key in saves and on the server, and the name of its picture.
  std::string SystemName;
  /// In gems.
  int PriceToUnlock = 0;
  int PrestigeToUnlock = 0;
  /// The city whose crowns count; with no crowns asked for, the city that must be unlocked. May be none.
  const Locations::LocationInfo* PrestigeLocation = nullptr;
  bool IsSecret = false;

  Crownspire::Sprite Icon() const;
  Crownspire::Sprite LockedIcon() const;
  Crownspire::Sprite Sprite() const { return Unlocked() ? Icon() : LockedIcon(); }

  bool NeedToBuy() const { return PriceToUnlock > 0; }
  /// It is free, bought or granted. It may still wait for crowns.
  bool Owned() const;
  bool Unlocked() const;
  bool NewToUser() const;
  void SetAsSeen() const;

  static AvatarData FromJson(const Json& json);
};

struct AvatarList {
  std::vector<AvatarData> Avatars;

  /// Those that a new player chooses from.
  static const AvatarList& Free();
  static const AvatarList& Secret();
  static AvatarList FromJson(const Json& json);
};

/// All lists, in the order of the avatars popup.
struct AvatarsFullList {
  std::vector<const AvatarList*> List;

  std::vector<const AvatarData*> AllAvatars() const;

  static const AvatarsFullList& Shipped();
  static AvatarsFullList FromJson(const Json& json);
};

}  // namespace Crownspire::Avatars
