#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/progression/click_bonuses/click_bonus.h"

namespace Crownspire {
class Json;
}

namespace Crownspire::ClickBonuses {

/// How often bonuses come and what they hold. All ranges include both ends.
struct ClickBonusSettings {
  /// Below these total crowns none comes.
  int MinPrestige = 0;
  float RandomMinutesFrom = 0;
  float RandomMinutesTo = 0;
  int GemsFrom = 0;
  int GemsTo = 0;
  /// The seconds of the city's automatic income that a coins bonus pays.
  int CoinsSeconds = 0;
  int TowerModifierValueFrom = 0;
  int TowerModifierValueTo = 0;
  /// In seconds.
  int TowerBonusDuration = 0;
  /// Relative weights.
  float GemsBonusChance = 0;
  float CoinsBonusChance = 0;
  float TowerBonusChance = 0;
  float UpgradeBonusChance = 0;

  /// Draws among the kinds that are of use in that city right now.
  std::unique_ptr<IClickBonus> GetRandomBonus(std::string_view location) const;
  std::unique_ptr<IClickBonus> GetGemsBonus() const;
  std::unique_ptr<IClickBonus> GetCoinsBonus(double cps) const;
  std::unique_ptr<IClickBonus> GetTowerBonus() const;
  static std::unique_ptr<IClickBonus> GetUpgradeBonus(const std::vector<Locations::UserBuilding*>& candidates);

  static const ClickBonusSettings& Shipped();
  static ClickBonusSettings FromJson(const Json& json);
};

}  // namespace Crownspire::ClickBonuses
