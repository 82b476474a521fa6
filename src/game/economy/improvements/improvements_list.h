#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "game/foundation/enums.h"

namespace Crownspire::Locations {

class UserBuilding;

/// A lasting multiplier that a city may take once it has enough crowns.
struct ImprovementData {
  Enums::ModificatorTypes ModType = Enums::ModificatorTypes::None;
  int Value = 2;
  /// The crowns that the city needs.
  int NeedPrestige = 0;
  /// "City/Building", or empty when the improvement isn't aimed at one building.
  std::string TargetBuildingName;
  /// The position in the city's list, which is also the position of its flag in the save.
  int Index = 0;

  /// The live building that it is aimed at, or none.
  UserBuilding* TargetBuilding() const;
  void ResetCache() const { targetBuilding_ = nullptr; }

  static ImprovementData FromJson(const Json& json);

 private:
  mutable Ref<UserBuilding> targetBuilding_;
};

/// A city's improvements, in the order in which they are offered. New ones go at the end, since saves hold indices.
struct ImprovementsList {
  int StartPrestige = 0;
  std::vector<ImprovementData> Improvements;

  void InitIndexes();
  /// Prices the improvements one crown apart, from `StartPrestige` on.
  void SetPrestigeList();

  static ImprovementsList FromJson(const Json& json);
};

}  // namespace Crownspire::Locations
