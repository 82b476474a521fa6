#pragma once

#include <string>
#include <vector>

namespace Crownspire {
class Json;
}
namespace Crownspire::Locations {
struct LocationInfo;
}

namespace Crownspire::Quests {

struct QuestData {
  /// Its key in saves and analytics.
  std::string SystemName;
  /// The task's term.
  std::string Text;
  /// A sprite's name.
  std::string Icon;
  int GemsReward = 0;
  /// The name of the kind that checks it. Each kind reads at most one of the three targets.
  std::string TargetScript;
  /// Seconds of an income period, or a place on the leaderboard.
  int TargetValue = 0;
  std::string TargetBuilding;
  const Locations::LocationInfo* TargetLocation = nullptr;

  std::string LocalizedText() const;

  static QuestData FromJson(const Json& json);
};

/// All quests, in the order in which they are offered.
struct QuestList {
  static constexpr char QuestListPath[] = "QuestList";

  std::vector<QuestData> Quests;

  static const QuestList& Shipped();
  static QuestList FromJson(const Json& json);
};

}  // namespace Crownspire::Quests
