#pragma once

#include "engine/core/component.h"
#include "game/progression/achievements/achievement_list.h"

namespace Crownspire::Achievements {

/// A long-running goal with several levels, each claimed for gems once the measured value has reached its target.
class AbstractAchievement : public Component {
 public:
  const AchievementData* Data = nullptr;

  virtual void Init(const AchievementData& data);
  virtual double CurrentValue() const = 0;

  /// How many levels have been claimed.
  int CurrentLevel() const { return currentLevel_; }
  int LevelCount() const { return static_cast<int>(Data->LevelLimits.size()); }
  bool IsFinished() const { return currentLevel_ == LevelCount(); }
  /// Clamped to the levels that exist.
  void SetLevel(int level);

  /// These two are the next level's, and stay at the last level's once all are claimed.
  double TargetValue() const { return Data->LevelLimits.at(LevelInWork()); }
  int GemsReward() const { return Data->GemsByLevel.at(LevelInWork()); }
  std::string ProgressString() const;

  bool CanActivate() const { return !IsFinished() && CurrentValue() >= TargetValue(); }
  /// Claims one level.
  void CompleteAchievement();

 private:
  int LevelInWork() const { return IsFinished() ? currentLevel_ - 1 : currentLevel_; }

  int currentLevel_ = 0;
};

}  // namespace Crownspire::Achievements
