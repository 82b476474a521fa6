/*
 * Fills the achievements window with a row for each live achievement and keeps the rows up to
 * date. Start makes the rows, and each one then rewrites its widgets from its achievement in
 * Refresh. A claim goes through ActivateAchievement, which starts the gem flight, raises the level
 * and refreshes.
 */
#include "game/progression/achievements/achievements_ui.h"

#include <algorithm>

#include "engine/kit/kit.h"
#include "game/progression/achievements/achievement_system.h"
#include "game/progression/reward_flight.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

void StarsPanel::SetValue(int value) {
  constexpr Color Unlit = Color::Hex(0x26305a, 0.16f);
  // A value of 2 lights the stars at 0 and 1.
  for (int index = 0; index < std::ssize(icons_); ++index)
    icons_[index]->SetColor(index < value ? Colors::White : Unlit);
}

void AchievementRow::ActivateAchievement() {
  // Must come before the claim, after which GemsReward already gives the next level's reward.
  FlyRewardGems(achievement_->GemsReward(), *rewardText_->Icon);
  achievement_->CompleteAchievement();
  Refresh();
}

void AchievementRow::Refresh() {
  const Achievements::AbstractAchievement& achievement = *achievement_;
  const bool claimable = achievement.CanActivate();
  const double target = achievement.TargetValue();

  background_->SetColor(background_->GetColor().WithAlpha(claimable ? 1 : 0));
  progressText_->SetText(achievement.ProgressString());
  // The share is capped at a full bar: 30 of 120 gives 0.25, and 150 of 120 gives 1. A target of 0
  // shows as full, which also avoids a division by zero.
  progressBar_->Fill = target > 0 ? static_cast<float>(std::min(achievement.CurrentValue() / target, 1.0)) : 1;
  stars_->SetValue(achievement.CurrentLevel());

  finishedMark_->SetActive(achievement.IsFinished());
  completeButton_->Object().SetActive(!achievement.IsFinished());
  completeButton_->SetInteractable(claimable);
  rewardText_->SetValue(std::to_string(achievement.GemsReward()), Enums::Currency::Gems, false);
}

void AchievementsUi::Start() {
  for (Achievements::AbstractAchievement* achievement :
       Achievements::AchievementSystem::Instance()->ActiveAchievements()) {
    Make<AchievementRow>("Achievement_" + achievement->Data->SystemName, achievement).In(*rows_);
  }
}

}  // namespace Crownspire::UI
