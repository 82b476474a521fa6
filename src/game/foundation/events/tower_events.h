#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/foundation/enums.h"

namespace Crownspire {
class GameObject;
}
namespace Crownspire::Locations {
struct LocationInfo;
}
namespace Crownspire::Tower {
struct BuildingSettings;
}

/// The course of a tower game. A list of blocks begins with the ground, so a tower's height is their count less one.
namespace Crownspire::Events {

struct GameStartEvent {
  const Locations::LocationInfo* Location = nullptr;
  bool IsChallenge = false;
};

struct BlockHitEvent {
  const Tower::BuildingSettings* Settings = nullptr;
  Enums::HitTypes HitType{};
  Vec3 BlockPosition;
  Vec3 BlockSize;
  int TowerHeight = 0;
  /// The Good or Perfect hits in a row that end with this one; 0 for any other hit.
  int StreakCount = 0;
  bool IsChallenge = false;
};

struct BlockCancelEvent {
  int TowerHeight = 0;
  /// The block that is now on top.
  GameObject* LastBlock = nullptr;
};

struct ContinueUsedEvent {
  std::vector<GameObject*> Tower;
  int TowerHeight = 0;
};

struct GameOverEvent {
  std::vector<GameObject*> Tower;
  GameObject* TowerObject = nullptr;
  bool ContinueUsed = false;
  bool IsBestResult = false;
  bool IsChallenge = false;
};

}  // namespace Crownspire::Events
