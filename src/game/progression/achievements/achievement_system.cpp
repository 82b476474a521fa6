/*
 * Builds a live achievement for each entry of the shipped list, finds them by system name and
 * counts those ready to claim. Init may run again, but it destroys the old objects, so pointers
 * taken earlier must not be used after it.
 */
#include "game/progression/achievements/achievement_system.h"

#include <algorithm>

#include "base/log.h"
#include "game/progression/achievements/achievement_kinds.h"

namespace Crownspire::Achievements {

void AchievementSystem::Init() {
  activeAchievements_.clear();
  Object().DestroyChildrenNow();

  const auto kinds = AchievementKinds();
  for (const AchievementData& data : AchievementList::Shipped().Achievements) {
    // An entry for which no kind can be created is logged and skipped, and the rest still load.
    if (AbstractAchievement* achievement = kinds.Create(data.TargetScript, Object())) {
      achievement->Init(data);
      activeAchievements_.push_back(achievement);
    } else {
      Log::Error("{} is not achievement", data.TargetScript);
    }
  }
}

AbstractAchievement* AchievementSystem::Find(std::string_view systemName) const {
  for (AbstractAchievement* achievement : activeAchievements_) {
    if (achievement->Data->SystemName == systemName) return achievement;
  }
  return nullptr;
}

int AchievementSystem::GetCanActivateCount() const {
  // Each unfinished achievement is measured anew for this.
  return static_cast<int>(std::ranges::count_if(activeAchievements_, &AbstractAchievement::CanActivate));
}

}  // namespace Crownspire::Achievements
