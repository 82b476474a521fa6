/*
 * Supplies a multiplier's type, targets and strength from its building's parameters and keeps it
 * listed in the hub. Targets are looked up on first use and remembered, while the strength is
 * worked out at each query. `hub_` links `Register` and `Unregister`: it is set on joining and
 * cleared on leaving, so leaving twice does no harm.
 */
#include "game/economy/modifiers/modificator.h"

#include <algorithm>

#include "base/numbers.h"
#include "game/economy/buildings/building_params.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/modifiers/modificator_system.h"

namespace Crownspire::Locations {

Modificator::~Modificator() {
  // One that was never active gets no `OnDestroy`.
  Unregister();
}

Enums::ModificatorTypes Modificator::Type() const {
  return Building()->Parameters().ModificatorType;
}

const LocationInfo* Modificator::TargetLocation() const {
  if (!targetLocation_) targetLocation_ = LocationsList::Shipped().GetByName(Building()->Parameters().TargetLocation);
  return *targetLocation_;
}

UserBuilding* Modificator::TargetBuilding() const {
  // A null outcome of the lookup or the cast is remembered as well, so neither is repeated.
  if (!targetBuilding_) {
    IBuilding* target = BuildingsPool::Instance()->GetBuildingByName("", Building()->Parameters().TargetBuilding);
    targetBuilding_.emplace(dynamic_cast<UserBuilding*>(target));
  }
  return targetBuilding_->Get();
}

const Utils::Formula& Modificator::Value() const {
  return Building()->Parameters().Modifier;
}

double Modificator::GetValue(int level) const {
  constexpr double Least = 0.01f;
  // The floor comes after the rounding: 0.004 rounds to 0 and is raised to about 0.01, so no
  // formula can zero a product.
  return level == 0 ? 1 : std::max(RoundToHundredths(Value().GetDoubleValue(level)), Least);
}

double Modificator::GetValue(DateTime time) const {
  return GetValue(Building()->GetLevel(time));
}

void Modificator::Register() {
  // Leaving first keeps a second `Init` from listing the modifier twice.
  Unregister();
  hub_ = ModificatorSystem::Instance();
  if (hub_) hub_->AddMod(*this);
}

void Modificator::Unregister() {
  if (hub_) hub_->RemoveMod(*this);
  hub_ = nullptr;
}

void CustomModifier::Init(Enums::ModificatorTypes type, double value, const LocationInfo* targetLocation,
                          UserBuilding* targetBuilding) {
  // The type must be set before `Register`, because the hub files the modifier under the type it
  // has then.
  type_ = type;
  value_ = value;
  location_ = targetLocation;
  building_ = targetBuilding;
  Register();
}

}  // namespace Crownspire::Locations
