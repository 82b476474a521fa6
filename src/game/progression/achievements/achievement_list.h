#pragma once

#include <string>
#include <vector>

namespace Crownspire {
class Json;
}

namespace Crownspire::Achievements {

struct AchievementData {
  /// Its key in saves and analytics.
  std::string SystemName;
  std::string NameTerm;
  /// A sprite's name.
  std::string Icon;
  /// The target and the reward of each level.
  std::vector<double> LevelLimits{0, 0, 0, 0, 0};
  std::vector<int> GemsByLevel{5, 10, 15, 20, 25};
  /// The name of the kind that measures it.
  std::string TargetScript;

  std::string DisplayName() const;

  static AchievementData FromJson(const Json& json);
};

/// All achievements, in the order of their screen.
struct AchievementList {
  static constexpr char AchievementsListPath[] = "AchievementList";

  std::vector<AchievementData> Achievements;

  static const AchievementList& Shipped();
  static AchievementList FromJson(const Json& json);
};

}  // namespace Crownspire::Achievements
