#pragma once

#include "game/progression/named_kinds.h"
#include "game/progression/quests/abstract_quest.h"

namespace Crownspire::Quests {

/// The checks that a quest's `TargetScript` may name.
NamedKinds<AbstractQuest> QuestKinds();

}  // namespace Crownspire::Quests
