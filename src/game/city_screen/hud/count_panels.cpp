/*
 * Works out the numbers on the city screen's badges and hands them to SetCount. No running total
 * is kept: a count is taken anew from the pools and systems, so it can't drift. The panels differ
 * in when they do this: on coin changes for buildings, in each frame for achievements, and on a
 * timer for avatars.
 */
#include "game/city_screen/hud/count_panels.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/city_screen/shown_city.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/progression/achievements/achievement_system.h"
#include "game/progression/avatars/avatar_list.h"

namespace Crownspire::UI {

using Locations::BuildingsPool;

int BuildingsCountPanel::GetPreparedBuildingCount(std::string_view city) {
  const double coins = Utils::ScoreSystem::Instance()->GetCoins(city);
  // Each building is held against the whole balance: with 100 coins, two buildings that cost 80
  // both count, though the coins pay for only one.
  const auto canBeBuilt = [coins](const Locations::UserBuilding* building) {
    const Locations::BuildingUpgrading& upgrade = *building->UpgradeComponent();
    return !building->IsMiracle() && upgrade.Level == 0 && !upgrade.UpgradeInProgress &&
           upgrade.GetUpgradeCostToNextLevel(Time::UtcNow()) <= coins;
  };
  return static_cast<int>(
      std::ranges::count_if(BuildingsPool::Instance()->GetUserBuildingsByLocation(city), canBeBuilt));
}

void BuildingsCountPanel::OnEnable() {
  Utils::ListenWhileActive<Events::CoinsChanged>(this, &BuildingsCountPanel::Refresh);
  // The listener works only while the panel is active, so changes made in the meantime are caught
  // up here.
  Refresh();
}

void BuildingsCountPanel::Refresh() {
  SetCount(GetPreparedBuildingCount(ShownCity().Name));
}

int WondersCountPanel::GetNewWondersCount() {
  return static_cast<int>(
      std::ranges::count_if(BuildingsPool::Instance()->GetAllWonders(), &Locations::WonderBuilding::NewToUser));
}

void AchivementsCountPanel::Update() {
  SetCount(Achievements::AchievementSystem::Instance()->GetCanActivateCount());
}

void AvatarsCountPanel::SetAllSeen() {
  for (const Avatars::AvatarData* avatar : Avatars::AvatarsFullList::Shipped().AllAvatars()) {
    // The badge isn't touched here; it keeps its number until the next Recount or a call of
    // HideCount.
    if (avatar->NewToUser()) avatar->SetAsSeen();
  }
}

void AvatarsCountPanel::Update() {
  updateTimer_ -= Time::DeltaTime();
  // Zero isn't enough: with frames of 0.5 s the timer reaches 0 after six, and the seventh
  // recounts.
  if (updateTimer_ < 0) Recount();
}

void AvatarsCountPanel::Recount() {
  // Restarting the timer here makes a recount from OnEnable also put off the next one by a full
  // interval.
  updateTimer_ = UpdateTime;
  const auto avatars = Avatars::AvatarsFullList::Shipped().AllAvatars();
  SetCount(static_cast<int>(std::ranges::count_if(avatars, &Avatars::AvatarData::NewToUser)));
}

}  // namespace Crownspire::UI
