/*
 * Reads a city's improvements from JSON, numbers them by position and finds the building that each
 * is aimed at. The building is looked up on first use and then cached until `ResetCache`.
 */
#include "game/economy/improvements/improvements_list.h"

#include "base/json.h"
#include "base/text.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/user_building.h"

namespace Crownspire::Locations {

UserBuilding* ImprovementData::TargetBuilding() const {
  // A failed lookup isn't remembered, so the next call tries again.
  if (!targetBuilding_) {
    const std::vector<std::string> names = Strings::Split(TargetBuildingName, '/');
    if (names.size() != 2) return nullptr;
    targetBuilding_ = dynamic_cast<UserBuilding*>(BuildingsPool::Instance()->GetBuildingByName(names[0], names[1]));
  }
  return targetBuilding_.Get();
}

ImprovementData ImprovementData::FromJson(const Json& json) {
  ImprovementData data;
  data.ModType = Enums::FromJson<Enums::ModificatorTypes>(json["ModType"]);
  data.Value = json["Value"].Or(data.Value);
  data.NeedPrestige = json["NeedPrestige"].Or(data.NeedPrestige);
  data.TargetBuildingName = json["TargetBuildingName"].Or("");
  // "A/B" and an empty name pass; "A" or "A/B/C" fails while loading, not later at the lookup.
  if (!data.TargetBuildingName.empty() && Strings::Split(data.TargetBuildingName, '/').size() != 2) {
    json["TargetBuildingName"].Fail("must be a city and a building, joined by a slash");
  }
  return data;
}

void ImprovementsList::InitIndexes() {
  int index = 0;
  for (ImprovementData& improvement : Improvements) improvement.Index = index++;
}

// Overwrites the `NeedPrestige` of every record: a start of 5 gives 5, 6, 7 and so on.
void ImprovementsList::SetPrestigeList() {
  int crowns = StartPrestige;
  for (ImprovementData& improvement : Improvements) improvement.NeedPrestige = crowns++;
}

ImprovementsList ImprovementsList::FromJson(const Json& json) {
  ImprovementsList list{json["StartPrestige"].Or(0), json["Improvements"].AsList<ImprovementData>()};
  list.InitIndexes();
  return list;
}

}  // namespace Crownspire::Locations
