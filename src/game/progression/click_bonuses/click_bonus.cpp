/*
 * Puts each kind of click bonus into one line of text, made from the bonus's own fields and a verb
 * that the caller chooses.
 */
#include "game/progression/click_bonuses/click_bonus.h"

#include <fmt/core.h>

#include "base/number_format.h"
#include "base/numbers.h"
#include "game/economy/buildings/user_building.h"

namespace Crownspire::ClickBonuses {

std::string ClickBonusGems::Describe(std::string_view verb) const {
  // With 5 gems and the verb "shown" this reads "Gems bonus shown: 5 gems".
  return fmt::format("Gems bonus {}: {} gems", verb, Gems);
}

std::string ClickBonusCoins::Describe(std::string_view verb) const {
  return fmt::format("Coins bonus {}: {} coins", verb, Utils::NumberFormat::ToFormattedString(Value, '.', 2));
}

std::string ClickBonusTower::Describe(std::string_view verb) const {
  return fmt::format("Tower bonus {}: {}x {}sec", verb, ToFixed(Multiplier, 2), DurationSeconds);
}

std::string ClickBonusUpgrade::Describe(std::string_view verb) const {
  // TargetBuilding must be set by now, since its name is read here.
  return fmt::format("Upgrade bonus {}: {}", verb, TargetBuilding->Name());
}

}  // namespace Crownspire::ClickBonuses
