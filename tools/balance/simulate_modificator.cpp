/*
 * Keeps the modifiers of a run, grouped by type, and multiplies those that reach a building or the
 * whole city. Buildings ask for a product by type; each modifier then reads its source building's
 * level anew, so an upgrade shows without registering anything again. The registry stores bare
 * pointers: a modifier must stay alive, and keep its type, for as long as it is registered.
 */
#include "balance/simulate_modificator.h"

#include <algorithm>

#include "balance/simulate_building.h"
#include "base/number_format.h"
#include "base/numbers.h"

namespace Crownspire::Simulation {

using Enums::ModificatorTypes;

void SimulateModificator::Init(double value, const Utils::Formula* formula, ModificatorTypes type,
                               const SimulateBuilding* sourceBuilding, const SimulateBuilding* targetBuilding) {
  value_ = value;
  formula_ = formula;
  type_ = type;
  sourceBuilding_ = sourceBuilding;
  targetBuilding_ = targetBuilding;
}

double SimulateModificator::GetValue() const {
  if (sourceBuilding_ == nullptr) return value_;
  // A source that isn't built yet gives the neutral factor 1, not the formula's value for level 0.
  return sourceBuilding_->Level == 0 ? 1 : GetValue(sourceBuilding_->Level);
}

// Unlike a building's bonus in the game, a level's value is taken as the formula gives it, neither rounded to
// hundredths nor held at 0.01 at least: only the product of the modifiers is rounded.
double SimulateModificator::GetValue(int level) const {
  return formula_ != nullptr ? formula_->GetDoubleValue(level) : value_;
}

double SimulateModificator::GetValueOnNextLevel() const {
  // From level 0 this gives the value of level 1, which is what building the source would bring.
  return sourceBuilding_ != nullptr ? GetValue(sourceBuilding_->Level + 1) : value_;
}

namespace SimulateModificatorSystem {
namespace {

std::vector<ModsOfType> registry;

ModList* FindList(ModificatorTypes type) {
  const auto found = std::ranges::find(registry, type, &ModsOfType::Type);
  return found != registry.end() ? &found->Mods : nullptr;
}

bool Reaches(const SimulateModificator& mod, const SimulateBuilding* building) {
  const SimulateBuilding* target = mod.TargetBuilding();
  // A modifier with a target never counts for the location as a whole, where the building is null.
  return target == nullptr || (building != nullptr && target->Name == building->Name);
}

double Product(ModificatorTypes type, const SimulateBuilding* building) {
  double product = 1;
  for (const SimulateModificator* mod : GetModsByType(type)) {
    if (Reaches(*mod, building)) product *= mod->GetValue();
  }
  // 1.12 and 1.13 multiply to 1.2656, which becomes 1.27. With no modifier the product is 1.
  return Utils::NumberFormat::ClampToMax(RoundToHundredths(product));
}

}  // namespace

void AddMod(const SimulateModificator& mod) {
  if (FindList(mod.Type()) == nullptr) registry.push_back({mod.Type(), {}});
  // The list is looked up again because push_back may have moved the registry's entries. A
  // modifier added twice counts twice.
  FindList(mod.Type())->push_back(&mod);
}

void RemoveMod(const SimulateModificator& mod) {
  // Both copies of a doubled modifier go. The type's entry stays even when empty, which keeps its
  // place in GetAllMods.
  if (ModList* list = FindList(mod.Type())) std::erase(*list, &mod);
}

void Clear() {
  registry.clear();
}

double GetModsValueOnLocation(ModificatorTypes type) {
  return Product(type, nullptr);
}

double GetModsValueOnBuilding(ModificatorTypes type, const SimulateBuilding& building) {
  return Product(type, &building);
}

bool GetAutoCollectModifier(const SimulateBuilding& building) {
  return std::ranges::any_of(GetModsByType(ModificatorTypes::AutoCollect), [&](const SimulateModificator* mod) {
    // The value plays no part here: what counts is a source building of level 1 or more, so a
    // modifier without a source doesn't switch collecting on.
    return Reaches(*mod, &building) && mod->SourceBuilding() != nullptr && mod->SourceBuilding()->Level >= 1;
  });
}

const std::vector<ModsOfType>& GetAllMods() {
  return registry;
}

const ModList& GetModsByType(ModificatorTypes type) {
  static const ModList none;
  const ModList* list = FindList(type);
  return list != nullptr ? *list : none;
}

}  // namespace SimulateModificatorSystem
}  // namespace Crownspire::Simulation
