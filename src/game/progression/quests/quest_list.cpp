/*
 * Turns the quest data file into the list that QuestSystem walks, resolving each target city to
 * its entry in the shipped locations.
 */
#include "game/progression/quests/quest_list.h"

#include "base/json.h"
#include "engine/locale/localization.h"
#include "game/economy/cities/locations_list.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Quests {

std::string QuestData::LocalizedText() const {
  return Localization::Get(Text);
}

// Fields read with Or may be left out: the icon then becomes icons/quest and the target value 0.
QuestData QuestData::FromJson(const Json& json) {
  return {
      .SystemName = json["SystemName"].AsString(),
      .Text = json["Text"].AsString(),
      .Icon = json["Icon"].Or("icons/quest"),
      .GemsReward = json["GemsReward"].AsInt(),
      .TargetScript = json["TargetScript"].AsString(),
      .TargetValue = json["TargetValue"].Or(0),
      .TargetBuilding = json["TargetBuilding"].Or(""),
      .TargetLocation = Locations::LocationsList::Shipped().GetByName(json["TargetLocation"].Or("")),
  };
}

// Live quests point into this list's entries, so it must stay loaded and unchanged while they
// exist.
const QuestList& QuestList::Shipped() {
  return *Utils::ResourceLoader::GetData<QuestList>(QuestListPath);
}

QuestList QuestList::FromJson(const Json& json) {
  return {json["Quests"].AsList<QuestData>()};
}

}  // namespace Crownspire::Quests
