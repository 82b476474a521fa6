/*
 * Turns the improvements flagged in the save into modifier components on one shared holder object.
 * A new improvement arrives by event and adds a single modifier, while loading destroys the holder
 * and rebuilds everything from the flags. `TargetsOf` decides whether a modifier acts on a city,
 * on a building or on both.
 */
#include "game/economy/improvements/improvements_system.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/time.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/modifiers/modificator.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"

namespace Crownspire::Locations {
namespace {

using Enums::ModificatorTypes;

struct Targets {
  const LocationInfo* City = nullptr;
  UserBuilding* Building = nullptr;
};

// Tower coins name the building together with its city. Coins of all kinds, or an improvement
// without a live building, act on the whole city. The rest act on their building alone, except for
// the case of `IncomeTime` below.
Targets TargetsOf(const ImprovementData& improvement, const LocationInfo& city) {
  const ModificatorTypes type = improvement.ModType;
  UserBuilding* building = improvement.TargetBuilding();
  if (type == ModificatorTypes::TowerCoins) return {building != nullptr ? building->Location() : nullptr, building};
  if (type == ModificatorTypes::AllCoins || building == nullptr) return {&city, nullptr};

  // Improving a building that speeds income up speeds up whatever that building reaches.
  const Modificator* own = building->ModificatorComponent();
  if (type == ModificatorTypes::IncomeTime && own != nullptr && own->Type() == type) {
    return {own->TargetLocation(), own->TargetBuilding()};
  }
  return {nullptr, building};
}

}  // namespace

void ImprovementsSystem::OnEnable() {
  Utils::ListenWhileActive(this, &ImprovementsSystem::OnImprovementActivate);
}

void ImprovementsSystem::OnImprovementActivate(const Events::ImprovementActivateEvent& event) {
  ActivateImprovement(*event.Improvement, *event.Location);
}

// Adds the modifier without looking for an earlier one, so a second call for the same improvement
// stacks another on top. The save's flag isn't set here.
void ImprovementsSystem::ActivateImprovement(const ImprovementData& improvement, const LocationInfo& city) {
  if (!holder_) holder_ = &GameObject::Create("Improvements", Object());
  const Targets targets = TargetsOf(improvement, city);
  holder_->AddComponent<CustomModifier>().Init(improvement.ModType, improvement.Value, targets.City, targets.Building);
}

void ImprovementsSystem::LoadImprovements() {
  const double start = Time::RealTime();
  if (holder_) Log::Info("Delete improvements go");
  // The old modifiers must go before the flags are read again, or each would count twice.
  DeleteAll();
  for (const Saves::LocationSaveData& record : Saves::SaveSystem::Instance()->GetLastSave()->Locations) {
    const LocationInfo* city = LocationsList::Shipped().GetByName(record.Name);
    if (city == nullptr || city->Improvements == nullptr) continue;
    for (const ImprovementData& improvement : city->Improvements->Improvements) {
      // The save needs a flag for every index of the city's list; `at` throws when there are
      // fewer.
      if (record.Improvements.at(improvement.Index)) ActivateImprovement(improvement, *city);
    }
  }
  Log::Info("Loading improvements: {}ms", ToFixed((Time::RealTime() - start) * 1000, 2));
}

void ImprovementsSystem::DeleteAll() {
  if (holder_) holder_->DestroyNow();
}

// Walks the list in order, skipping what is taken. With 7 crowns and needs of 5, 6 (taken), 7 and
// 8, it counts 5 and 7, stops at 8 and returns 2. The city must be known to both the shipped list
// and the save.
int ImprovementsSystem::GetPreparedImprovementsCount(std::string_view city) const {
  const float crowns = Utils::ScoreSystem::Instance()->GetCrowns(city);
  const ImprovementsList* list = LocationsList::Shipped().GetByName(city)->Improvements;
  if (list == nullptr) return 0;

  const std::vector<bool>& taken = Saves::SaveSystem::Instance()->GetLastSave()->FindLocation(city)->Improvements;
  int count = 0;
  for (const ImprovementData& improvement : list->Improvements) {
    if (taken.at(improvement.Index)) continue;
    // The price is tested first, so an improvement that is too dear ends the count without being
    // added, whereas the one that reaches the maximum is still included.
    if (static_cast<float>(improvement.NeedPrestige) > crowns || ++count == MaxPreparedCount) break;
  }
  return count;
}

}  // namespace Crownspire::Locations
