#pragma once

#include "game/progression/achievements/abstract_achievement.h"
#include "game/progression/named_kinds.h"

namespace Crownspire::Achievements {

/// The measurements that an achievement's `TargetScript` may name.
NamedKinds<AbstractAchievement> AchievementKinds();

}  // namespace Crownspire::Achievements
