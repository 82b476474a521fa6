/*
 * Reads the achievements from JSON and checks that each has a reward for every target. Shipped
 * gets the finished list through the resource loader.
 */
#include "game/progression/achievements/achievement_list.h"

#include "base/json.h"
#include "engine/locale/localization.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Achievements {

std::string AchievementData::DisplayName() const {
  return Localization::Get(NameTerm);
}

AchievementData AchievementData::FromJson(const Json& json) {
  AchievementData data;
  data.SystemName = json["SystemName"].AsString();
  data.NameTerm = json["NameTerm"].AsString();
  data.Icon = json["Icon"].AsString();
  data.TargetScript = json["TargetScript"].AsString();
  data.LevelLimits = json["LevelLimits"].AsList<double>();
  // Without this field the default rewards of 5, 10, 15, 20 and 25 stay, so LevelLimits must then
  // hold exactly five targets.
  if (json.Has("GemsByLevel")) data.GemsByLevel = json["GemsByLevel"].AsList<int>();
  // An achievement without levels is refused too: it would count as finished at level 0, and
  // TargetValue would look up level -1 and throw.
  if (data.LevelLimits.empty() || data.LevelLimits.size() != data.GemsByLevel.size()) {
    json["LevelLimits"].Fail("needs one target for each reward");
  }
  return data;
}

const AchievementList& AchievementList::Shipped() {
  return *Utils::ResourceLoader::GetData<AchievementList>(AchievementsListPath);
}

AchievementList AchievementList::FromJson(const Json& json) {
  return {json["Achievements"].AsList<AchievementData>()};
}

}  // namespace Crownspire::Achievements
