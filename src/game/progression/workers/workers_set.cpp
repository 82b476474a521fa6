/*
 * Picks the wonders on offer and keeps their names in the prefs, one key per slot. ForToday reuses
 * the stored names if they are recent enough and still lead to wonders, and otherwise falls back
 * to Draw, which stores new ones.
 */
#include "game/progression/workers/workers_set.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/time_helper.h"

namespace Crownspire::UI::WorkersSet {
namespace {

using Locations::BuildingsPool;
using Locations::WonderBuilding;
namespace PrefNames = Utils::PrefNames;

/// How often a wonder that is in the set already is drawn again.
constexpr int Redraws = 20;

std::string KeyOf(int index) {
  return PrefNames::WorkerWonder + std::to_string(index);
}

// All or nothing: one empty name, or one that the pool doesn't know as a wonder, discards the
// whole set, and ForToday then draws a new one.
std::optional<Wonders> Load(int count) {
  Wonders wonders;
  for (int index = 0; index < count; ++index) {
    const std::string name = SecurePrefs::GetString(KeyOf(index));
    if (name.empty()) {
      Log::Info("Worker wonder not found in prefs: {}", index);
      return std::nullopt;
    }
    auto* wonder = dynamic_cast<WonderBuilding*>(BuildingsPool::Instance()->GetBuildingByName("", name));
    if (wonder == nullptr) {
      Log::Error("Worker wonder not found in pool: {}", name);
      return std::nullopt;
    }
    wonders.push_back(wonder);
  }
  return wonders;
}

bool CanGrow(const WonderBuilding* wonder) {
  return wonder->UpgradeComponent()->Level < wonder->UpgradeComponent()->MaxLevel();
}

}  // namespace

Wonders ForToday(int count) {
  // Has to be read before the next statement overwrites it with today.
  const DateTime lastShown =
      DateTime::Parse(SecurePrefs::GetString(PrefNames::WorkerWonderUseTime)).value_or(DateTime());
  SecurePrefs::SetString(PrefNames::WorkerWonderUseTime, Utils::TimeHelper::GetToday().ToString());
  // Counted from the start of the stored day: at 18:00 that day 0.75 has passed and the stored set
  // stays, at 09:00 the next day it is 1.375 and a new one is drawn.
  if ((Time::UtcNow() - lastShown).TotalDays() > 1) return Draw(count);
  const std::optional<Wonders> stored = Load(count);
  return stored ? *stored : Draw(count);
}

Wonders Draw(int count) {
  const BuildingsPool& pool = *BuildingsPool::Instance();
  // With a count of 3, two wonders that can still grow set this flag and three leave it off.
  const bool ignoreMaxLevel = std::ranges::count_if(pool.GetAllWonders(), CanGrow) < count;

  Wonders wonders;
  for (int index = 0; index < count; ++index) {
    WonderBuilding* wonder = pool.GetRandomWonder(true, ignoreMaxLevel);
    // The limit ends the search when the pool has too few different wonders; the duplicate is then
    // kept.
    for (int redraw = 0; redraw < Redraws && wonder != nullptr && std::ranges::count(wonders, wonder) > 0; ++redraw) {
      wonder = pool.GetRandomWonder(true, ignoreMaxLevel);
    }
    if (wonder != nullptr) SecurePrefs::SetString(KeyOf(index), wonder->Name());
    // Null is added too, so that the set has count entries and the popup can index it.
    wonders.push_back(wonder);
  }
  return wonders;
}

}  // namespace Crownspire::UI::WorkersSet
