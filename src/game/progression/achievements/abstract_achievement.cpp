/*
 * Moves an achievement through its levels: SetLevel restores the number of claimed ones, and
 * CompleteAchievement claims the next and announces it with an event. Init must come first, since
 * the other methods read Data.
 */
#include "game/progression/achievements/abstract_achievement.h"

#include <algorithm>

#include "base/log.h"
#include "base/number_format.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"

namespace Crownspire::Achievements {

void AbstractAchievement::Init(const AchievementData& data) {
  // Only the address is kept, so the data must outlive this achievement.
  Data = &data;
  currentLevel_ = 0;
}

void AbstractAchievement::SetLevel(int level) {
  currentLevel_ = std::clamp(level, 0, LevelCount());
}

std::string AbstractAchievement::ProgressString() const {
  using Utils::NumberFormat::ToFormattedString;
  return ToFormattedString(CurrentValue(), '.', 0) + " / " + ToFormattedString(TargetValue(), '.', 0);
}

void AbstractAchievement::CompleteAchievement() {
  if (!CanActivate()) return Log::Info("{} can't activate", Data->DisplayName());
  // Read before the level goes up, because GemsReward then speaks of the next level. With rewards
  // of 5, 10 and 15, the first claim must send 5 and not 10.
  const int gems = GemsReward();
  ++currentLevel_;
  Utils::TriggerEvent(Events::AchievementCompleteEvent{this, gems});
}

}  // namespace Crownspire::Achievements
