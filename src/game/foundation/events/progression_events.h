/*
 * Carries news of achievements, quests, gifts, click bonuses, avatars and the display name to
 * listeners on the event bus. The structs hold plain data, with pointers to types that are only
 * declared here, so a listener that looks inside one must include its full definition. The
 * pointers own nothing and are null unless the raiser fills them.
 */
#pragma once

#include <string>

namespace Crownspire {
class GameObject;
}
namespace Crownspire::Achievements {
class AbstractAchievement;
}
namespace Crownspire::Avatars {
struct AvatarData;
}
namespace Crownspire::ClickBonuses {
class IClickBonus;
}
namespace Crownspire::Quests {
class AbstractQuest;
}
namespace Crownspire::Store {
struct DailyGift;
}

/// Rewards, and changes to the player's profile.
namespace Crownspire::Events {

struct AchievementCompleteEvent {
  Achievements::AbstractAchievement* Achievement = nullptr;
  int GemsCount = 0;
};

struct QuestCompleteEvent {
  Quests::AbstractQuest* Quest = nullptr;
};

struct GiftActivatedEvent {
  const Store::DailyGift* Gift = nullptr;
  /// The city that a money rain falls on; empty for other gifts.
  std::string Location;
};

struct ClickBonusSpawnEvent {
  GameObject* BonusObject = nullptr;
};

struct ClickBonusUsedEvent {
  ClickBonuses::IClickBonus* Bonus = nullptr;
  // A game object, in spite of the field's name.
  GameObject* BonusTransform = nullptr;
};

struct AvatarPurchaseEvent {
  const Avatars::AvatarData* AvatarData = nullptr;
};

struct AvatarSelectEvent {
  const Avatars::AvatarData* AvatarData = nullptr;
};

struct DisplayNameChanged {
  std::string NewName;
};

}  // namespace Crownspire::Events
