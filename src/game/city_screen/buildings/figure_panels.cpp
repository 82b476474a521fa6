/*
 * Works out and shows the figures on a building's card: the income multiplier in one panel,
 * passive coins and their period in the other. Both write to FigureLine, which shows a current
 * value and, when there is one worth showing, an arrow and the value after the upgrade. The card
 * calls Show on a panel in every frame with the button's target level, which can be one past the
 * maximum, so each panel deals with that itself.
 */
#include "game/city_screen/buildings/figure_panels.h"

#include <functional>
#include <typeinfo>

#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/kit/kit.h"
#include "engine/locale/localization.h"
#include "game/city_screen/coin_text.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/income/passive_income.h"
#include "game/economy/modifiers/modificator.h"
#include "game/economy/modifiers/modificator_system.h"

namespace Crownspire::UI::LocationTabs {
namespace {

using Enums::ModificatorTypes;
using Locations::Modificator;
using Locations::UserBuilding;

constexpr Color GainColor = Color::Hex(0x27a045);
constexpr float ShortestPeriod = 1;

// Multiplies the matching modifiers, so 2 and 1.5 give 3, and none gives 1. The typeid test takes
// exactly CustomModifier and leaves out classes derived from it. Each one counts with its value at
// level 1.
template <class Predicate>
double CustomModifiersValue(ModificatorTypes type, Predicate applies) {
  double product = 1;
  for (const Modificator* mod : Locations::ModificatorSystem::Instance()->GetAllModsByType(type)) {
    if (typeid(*mod) == typeid(Locations::CustomModifier) && applies(*mod)) product *= mod->GetValueOnTargetLevel(1);
  }
  return product;
}

/// The part of a building's shown multiplier that doesn't come from its own level.
double OutsideFactor(const UserBuilding& building) {
  // The building must have a modifier, as it is read without a check.
  const Modificator& own = *building.ModificatorComponent();
  if (building.IsMiracle()) return 1;
  // Two groups multiply here: modifiers aimed at this very building, and those on all coins that
  // cover its city. One without a target location covers every city.
  if (own.Type() == ModificatorTypes::TowerCoins) {
    const auto targetsIt = [&](const Modificator& mod) { return mod.TargetBuilding() == &building; };
    const auto coversItsCity = [&](const Modificator& mod) {
      return mod.TargetLocation() == nullptr || mod.TargetLocation() == building.Location();
    };
    return CustomModifiersValue(own.Type(), targetsIt) *
           CustomModifiersValue(ModificatorTypes::AllCoins, coversItsCity);
  }
  if (own.Type() != ModificatorTypes::IncomeTime) return 1;
  // A modifier with a target building takes only those with the same target; otherwise the cities
  // have to match. With neither target set nothing applies, and the factor is 1.
  return CustomModifiersValue(own.Type(), [&](const Modificator& mod) {
    if (own.TargetBuilding() != nullptr) return mod.TargetBuilding() == own.TargetBuilding();
    return own.TargetLocation() != nullptr && mod.TargetLocation() == own.TargetLocation();
  });
}

std::string SecondsText(double seconds, std::string_view term = "building_card.seconds") {
  return Localization::Format(term, ToFixed(seconds, 0));
}

}  // namespace

// Icon, arrow and gap are all sized from the text, so the line scales as a whole: at 32 the gap is
// 8.
void FigureLine::Layout(Node root) {
  using namespace Kit;
  root.Row({
      Icon(icon_, textSize_ * 1.2f),
      Value({textSize_, Colors::Ink}).Name("Before").Bind(beforeText_),
      Icon("icons/arrow_right", textSize_ * 0.7f).Tint(Colors::Quiet).Bind(arrow_),
      Value({textSize_, GainColor}).Name("After").Bind(afterText_),
  });
  root.Gap(textSize_ / 4);
}

// Without a second value both the arrow and its text are hidden, so an old figure can't linger
// there.
void FigureLine::Show(std::string_view before, const std::optional<std::string>& after) {
  beforeText_->SetText(before);
  arrow_->SetActive(after.has_value());
  afterText_->Object().SetActive(after.has_value());
  if (after) afterText_->SetText(*after);
}

void ModifiersPanel::Layout(Node root) {
  root.Column({Make<FigureLine>("Factor", "icons/lightning", textSize_).Bind(line_)});
}

void ModifiersPanel::Show(const UserBuilding& building, int targetLevel) {
  const Modificator& own = *building.ModificatorComponent();
  if (own.Type() == ModificatorTypes::AutoCollect) return;

  // The outside factor is worked out once and used for both levels, so the two values differ only
  // by the building's own level: 1.5 and 2 with a factor of 3 show as 4.5 and 6.
  const auto textAt = [&own, factor = OutsideFactor(building)](int level) {
    const double value = Utils::NumberFormat::ClampToMax(own.GetValueOnTargetLevel(level) * factor);
    return Utils::NumberFormat::ToFormattedString(value, '.', 2) + "x";
  };
  const Locations::BuildingUpgrading& upgrade = *building.UpgradeComponent();
  // Before it is built there is no current value to compare with, so only the target's is shown.
  if (upgrade.Level == 0) return line_->Show(textAt(targetLevel));
  // At the maximum the target level doesn't exist, so only the current value is shown.
  if (upgrade.Level >= upgrade.MaxLevel()) return line_->Show(textAt(upgrade.Level));
  line_->Show(textAt(upgrade.Level), textAt(targetLevel));
}

void PassiveIncomeStatsPanel::Layout(Node root) {
  root.Column({Make<FigureLine>("Income", "icons/coin", textSize_).Bind(coins_),
               Make<FigureLine>("Period", "icons/clock", textSize_).Bind(time_)});
  root.Gap(2);
}

void PassiveIncomeStatsPanel::Show(const UserBuilding& building, int targetLevel) {
  const Locations::PassiveIncome& income = *building.PassiveComponent();
  const Locations::BuildingUpgrading& upgrade = *building.UpgradeComponent();
  const DateTime now = Time::UtcNow();
  // An unbuilt building shows what level 1 would bring, whatever the target, and its period also
  // tells whether the coins are collected automatically.
  if (upgrade.Level == 0) {
    coins_->Show(coinsNow_(income.GetPassiveCoins(1, now)));
    time_->Show(SecondsText(income.GetPassiveTime(1, now, ShortestPeriod),
                            income.AutoCollectWithMods() ? "building_card.auto_collect" : "building_card.collect"));
    return;
  }

  // A second value is worth showing only when it is at least a whole one more.
  const auto show = [](FigureLine& line, double before, double after, auto textBefore, auto textAfter) {
    // From 10 to 11 shows both values, from 10.2 to 10.9 only the first.
    line.Show(textBefore(before), after - before >= 1 ? std::optional<std::string>(textAfter(after)) : std::nullopt);
  };
  // At the maximum the button's target is one level too high, so it is held back here.
  const int level = std::min(targetLevel, upgrade.MaxLevel());
  // The two coin texts are passed by reference, since the lambda takes its arguments by value and
  // would otherwise work on copies of these members.
  show(*coins_, income.GetPassiveCoins(now), income.GetPassiveCoins(level, now), std::ref(coinsNow_),
       std::ref(coinsAfter_));
  const auto seconds = [](double value) { return SecondsText(value); };
  // Rounded up before they are compared, so the test runs on whole seconds: 4.2 and 5.1 become 5
  // and 6 and both show, though they are less than one apart.
  show(*time_, std::ceil(income.GetPassiveTime(now, ShortestPeriod)),
       std::ceil(income.GetPassiveTime(level, now, ShortestPeriod)), seconds, seconds);
}

}  // namespace Crownspire::UI::LocationTabs
