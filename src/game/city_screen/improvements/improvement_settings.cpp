/*
 * Turns the type of an improvement into the icons and texts of its card. The settings hold only
 * sprite names and localization keys read from JSON; the sprite or text is looked up at each call.
 * The switches cover different sets of types, so a type can have a description and yet no title.
 */
#include "game/city_screen/improvements/improvement_settings.h"

#include "engine/locale/localization.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::UI::LocationTabs {
namespace {

using Type = Enums::ModificatorTypes;

// Stands in for the text of a type that a switch doesn't list, so that a gap shows on the card.
constexpr char Unknown[] = "???";

}  // namespace

// Only AllCoins has a picture of its own here; the other types use their small icon, and one
// without that gets an empty sprite.
Sprite ImprovementSettings::GetTitleIcon(Type type) const {
  return type == Type::AllCoins ? Sprite::Named(CoinsIcon) : GetSmallIcon(type);
}

// Types other than BuildingCost and UpgradeTime get an empty sprite, so their card has no small
// icon.
Sprite ImprovementSettings::GetSmallIcon(Type type) const {
  if (type == Type::BuildingCost) return Sprite::Named(WalletIcon);
  return type == Type::UpgradeTime ? Sprite::Named(ClockIcon) : Sprite();
}

// TowerCoins and PassiveCoins fall to the default. The card asks for a title only when the
// improvement has no target building.
std::string ImprovementSettings::GetTitle(Type type) const {
  switch (type) {
    case Type::AllCoins: return Localization::Get(CityIncome);
    case Type::IncomeTime: return Localization::Get(CityAutocollectTime);
    case Type::BuildingCost: return Localization::Get(CityBuildingCost);
    case Type::UpgradeTime: return Localization::Get(CityBuildingTime);
    default: return Unknown;
  }
}

std::string ImprovementSettings::GetDescription(Type type) const {
  switch (type) {
    case Type::TowerCoins:
    case Type::PassiveCoins:
    case Type::AllCoins: return Localization::Get(BuildingIncome);
    case Type::IncomeTime: return Localization::Get(BuildingAutocollectSpeed);
    case Type::BuildingCost: return Localization::Get(BuildingCost);
    case Type::UpgradeTime: return Localization::Get(BuildingTime);
    default: return Unknown;
  }
}

const ImprovementSettings& ImprovementSettings::Get() {
  // The result is dereferenced at once, so the resource has to exist under this path.
  return *Utils::ResourceLoader::GetData<ImprovementSettings>("Improvements/ImprovementSettings");
}

ImprovementSettings ImprovementSettings::FromJson(const Json& json) {
  // Designated initializers must follow the order of the declaration, so a new field belongs at
  // the same place here as in the struct.
  return {
      .CoinsIcon = json["CoinsIcon"].AsString(),
      .ClockIcon = json["ClockIcon"].AsString(),
      .WalletIcon = json["WalletIcon"].AsString(),
      .CityIncome = json["CityIncome"].AsString(),
      .CityAutocollectTime = json["CityAutocollectTime"].AsString(),
      .CityBuildingTime = json["CityBuildingTime"].AsString(),
      .CityBuildingCost = json["CityBuildingCost"].AsString(),
      .BuildingIncome = json["BuildingIncome"].AsString(),
      .BuildingAutocollectSpeed = json["BuildingAutocollectSpeed"].AsString(),
      .BuildingTime = json["BuildingTime"].AsString(),
      .BuildingCost = json["BuildingCost"].AsString(),
  };
}

}  // namespace Crownspire::UI::LocationTabs
