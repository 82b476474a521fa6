#pragma once

#include "game/foundation/persistent_singleton.h"
#include "game/progression/achievements/abstract_achievement.h"

namespace Crownspire::Achievements {

/// Owns one live achievement for each entry of the list. The save system restores and stores their levels.
class AchievementSystem : public Utils::PersistentSingleton<AchievementSystem> {
 public:
  /// Builds them all, at level 0.
  void Init();

  const std::vector<AbstractAchievement*>& ActiveAchievements() const { return activeAchievements_; }
  /// None for an unknown name.
  AbstractAchievement* Find(std::string_view systemName) const;
  int GetCanActivateCount() const;

 private:
  std::vector<AbstractAchievement*> activeAchievements_;
};

}  // namespace Crownspire::Achievements
