#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "game/foundation/enums.h"

namespace Crownspire::UI::LocationTabs {

/// The pictures and terms of the improvements' cards.
struct ImprovementSettings {
  std::string CoinsIcon, ClockIcon, WalletIcon;
  /// The titles of improvements for a whole city.
  std::string CityIncome, CityAutocollectTime, CityBuildingTime, CityBuildingCost;
  std::string BuildingIncome, BuildingAutocollectSpeed, BuildingTime, BuildingCost;

  /// These two give none for a type that has no picture.
  Sprite GetTitleIcon(Enums::ModificatorTypes type) const;
  Sprite GetSmallIcon(Enums::ModificatorTypes type) const;
  /// These two are translated, and "???" for a type that has no term.
  std::string GetTitle(Enums::ModificatorTypes type) const;
  std::string GetDescription(Enums::ModificatorTypes type) const;

  static const ImprovementSettings& Get();
  static ImprovementSettings FromJson(const Json& json);
};

}  // namespace Crownspire::UI::LocationTabs
