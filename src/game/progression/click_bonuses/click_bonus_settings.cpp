/*
 * Decides what a bonus holds, from weights and ranges read out of JSON. GetRandomBonus looks at
 * the city's buildings first, drops the kinds that would give nothing there, and makes one
 * weighted draw among the rest. The Get…Bonus methods then fill in the amount for the kind that
 * was drawn.
 */
#include "game/progression/click_bonuses/click_bonus_settings.h"

#include "base/json.h"
#include "base/number_format.h"
#include "engine/core/random.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/income/automatic_income.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::ClickBonuses {

using Locations::UserBuilding;

std::unique_ptr<IClickBonus> ClickBonusSettings::GetRandomBonus(std::string_view location) const {
  const std::vector<UserBuilding*> buildings =
      Locations::BuildingsPool::Instance()->GetUserBuildingsByLocation(location);
  const double cps = Locations::AutomaticCps(buildings);
  std::vector<UserBuilding*> candidates;
  for (UserBuilding* building : buildings) {
    const Locations::BuildingUpgrading& upgrade = *building->UpgradeComponent();
    // An upgrade with no more than SecToFreeUpgrade left is not offered: with a limit of 300, one
    // at 300 seconds is left out and one at 301 is taken.
    if (upgrade.UpgradeInProgress && upgrade.TimeLeft() > static_cast<float>(upgrade.SecToFreeUpgrade)) {
      candidates.push_back(building);
    }
  }

  // The weights are laid end to end, and a kind that is of no use gets no width. With weights 1,
  // 2, 3 and 4, an income of 0.5 and no candidates, the ends are 1, 1 and 4: a draw of 0.7 gives
  // gems and 2.5 gives the tower, while coins can't come up.
  const float gemsEnd = GemsBonusChance;
  const float coinsEnd = gemsEnd + (cps >= 1 ? CoinsBonusChance : 0);
  const float towerEnd = coinsEnd + TowerBonusChance;
  const float draw = Random::Range(0.0f, towerEnd + (candidates.empty() ? 0 : UpgradeBonusChance));
  if (draw < gemsEnd) return GetGemsBonus();
  if (draw < coinsEnd) return GetCoinsBonus(cps);
  // Without candidates the tower also takes a draw that lands on the very end, so GetUpgradeBonus
  // is not called with an empty list.
  if (draw < towerEnd || candidates.empty()) return GetTowerBonus();
  return GetUpgradeBonus(candidates);
}

std::unique_ptr<IClickBonus> ClickBonusSettings::GetGemsBonus() const {
  // The upper bound of an integer Range is left out, hence the + 1: from 1 to 3 becomes Range(1,
  // 4).
  return std::make_unique<ClickBonusGems>(Random::Range(GemsFrom, GemsTo + 1));
}

std::unique_ptr<IClickBonus> ClickBonusSettings::GetCoinsBonus(double cps) const {
  // An income of 2.5 a second and a CoinsSeconds of 60 pay 150 coins. The clamp keeps a huge
  // income within what the number format can hold.
  return std::make_unique<ClickBonusCoins>(Utils::NumberFormat::ClampToMax(CoinsSeconds * cps));
}

std::unique_ptr<IClickBonus> ClickBonusSettings::GetTowerBonus() const {
  const int multiplier = Random::Range(TowerModifierValueFrom, TowerModifierValueTo + 1);
  return std::make_unique<ClickBonusTower>(static_cast<float>(multiplier), TowerBonusDuration);
}

std::unique_ptr<IClickBonus> ClickBonusSettings::GetUpgradeBonus(const std::vector<UserBuilding*>& candidates) {
  return std::make_unique<ClickBonusUpgrade>(candidates.at(Random::Range(0, static_cast<int>(candidates.size()))));
}

const ClickBonusSettings& ClickBonusSettings::Shipped() {
  return *Utils::ResourceLoader::GetData<ClickBonusSettings>("ClickBonusSettings");
}

ClickBonusSettings ClickBonusSettings::FromJson(const Json& json) {
  return {
      .MinPrestige = json["MinPrestige"].AsInt(),
      .RandomMinutesFrom = json["RandomMinutesFrom"].AsFloat(),
      .RandomMinutesTo = json["RandomMinutesTo"].AsFloat(),
      .GemsFrom = json["GemsFrom"].AsInt(),
      .GemsTo = json["GemsTo"].AsInt(),
      .CoinsSeconds = json["CoinsSeconds"].AsInt(),
      .TowerModifierValueFrom = json["TowerModifierValueFrom"].AsInt(),
      .TowerModifierValueTo = json["TowerModifierValueTo"].AsInt(),
      .TowerBonusDuration = json["TowerBonusDuration"].AsInt(),
      .GemsBonusChance = json["GemsBonusChance"].AsFloat(),
      .CoinsBonusChance = json["CoinsBonusChance"].AsFloat(),
      .TowerBonusChance = json["TowerBonusChance"].AsFloat(),
      .UpgradeBonusChance = json["UpgradeBonusChance"].AsFloat(),
  };
}

}  // namespace Crownspire::ClickBonuses
