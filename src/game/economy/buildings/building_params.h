#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/formula.h"
#include "game/foundation/enums.h"

namespace Crownspire::Locations {

/// The balance of one building. Every formula is a function of the level.
struct BuidingParameters {
  /// The name of the building that these numbers belong to.
  std::string Building;
  int MaxLevel = 1000;
  Utils::Formula PriceCoins{"x"};
  /// Seconds that it takes to reach the level.
  Utils::Formula BuildingTime{"x"};
  Enums::BonusType BonusType = Enums::BonusType::None;
  bool AutoCollect = false;
  /// Coins for each income period, and that period in seconds.
  Utils::Formula PassiveCoins{"x"};
  Utils::Formula PassiveTime{"x"};
  Utils::Formula Modifier{"x"};
  Enums::ModificatorTypes ModificatorType = Enums::ModificatorTypes::None;
  /// Only a note for designers: the scope follows from the two names below.
  Enums::ModificatorTarget Target = Enums::ModificatorTarget::Global;
  /// The city and the building that the modifier applies to; empty for none.
  std::string TargetLocation;
  std::string TargetBuilding;

  static BuidingParameters FromJson(const Json& json);
};

/// The balance table of all buildings and wonders.
struct BuildingParams {
  std::vector<BuidingParameters> Buildings;

  const BuidingParameters* GetByName(std::string_view name) const;

  static BuildingParams FromJson(const Json& json);
};

}  // namespace Crownspire::Locations
