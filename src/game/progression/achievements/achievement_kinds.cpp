/*
 * Measures the player's progress for each kind of achievement, and registers the kinds under the
 * names that the achievement data uses. The building and score kinds work out their value afresh
 * at each call. The income kind keeps a stored number that events renew, and the streak kinds keep
 * a record in the preferences that events can only raise. AchievementSystem creates the kinds by
 * name and calls Init on each before it uses them.
 */
#include "game/progression/achievements/achievement_kinds.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/prefs.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/income/automatic_income.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/gifts/daily_gifts_service.h"

namespace Crownspire::Achievements {
namespace {

using Locations::BuildingsPool;
using Locations::UserBuilding;
using Utils::ScoreSystem;

// Level 0 means not built yet, which is how the counts below read it.
int LevelOf(const UserBuilding* building) {
  return building->UpgradeComponent()->Level;
}

/// The highest value that any city has, and at least 0.
template <class Measure>
double BestOfCities(Measure measure) {
  double best = 0;
  for (const auto& city : Locations::LocationsList::Shipped().Locations) {
    // The explicit type lets a measure return another kind of number, since std::max could not
    // deduce one type from a double and an int.
    best = std::max<double>(best, measure(city.Name));
  }
  return best;
}

class BuildingCountAchiev : public AbstractAchievement {
  double CurrentValue() const override {
    // Wonders are passed over here, because MiraclesCountAchiev counts them by itself.
    const auto isBuilt = [](const UserBuilding* building) { return !building->IsMiracle() && LevelOf(building) > 0; };
    return static_cast<double>(std::ranges::count_if(BuildingsPool::Instance()->GetAllUserBuildgins(), isBuilt));
  }
};

class MiraclesCountAchiev : public AbstractAchievement {
  double CurrentValue() const override {
    const auto isBuilt = [](const UserBuilding* wonder) { return LevelOf(wonder) > 0; };
    return static_cast<double>(std::ranges::count_if(BuildingsPool::Instance()->GetAllWonders(), isBuilt));
  }
};

class MaxBuildingLevelAchiev : public AbstractAchievement {
  double CurrentValue() const override {
    int highest = 0;
    for (const UserBuilding* building : BuildingsPool::Instance()->GetAllUserBuildgins()) {
      // Buildings at levels 3 and 7 beside a wonder at level 9 give 7. With no buildings the
      // result stays 0.
      if (!building->IsMiracle()) highest = std::max(highest, LevelOf(building));
    }
    return highest;
  }
};

class PrestigeAchiev : public AbstractAchievement {
  double CurrentValue() const override { return ScoreSystem::Instance()->AllCrowns(); }
};

class MaxCityPrestigeAchiev : public AbstractAchievement {
  double CurrentValue() const override {
    // Rounded down, so that part of a crown does not count: a best city with 99.7 crowns gives 99
    // and misses a target of 100.
    return std::floor(BestOfCities([](std::string_view city) { return ScoreSystem::Instance()->GetCrowns(city); }));
  }
};

class MaxTowerAchiev : public AbstractAchievement {
  double CurrentValue() const override {
    return BestOfCities([](std::string_view city) { return ScoreSystem::Instance()->GetBestScore(city); });
  }
};

/// The automatic income of all cities. It is too dear to work out in every frame.
class CpsAchiev : public AbstractAchievement {
  void Init(const AchievementData& data) override {
    AbstractAchievement::Init(data);
    // Measured once right away, because the listeners only bring later changes and the value would
    // stand at 0 until the first of them.
    Recalculate();
    Utils::ListenWhileActive<Events::SceneLoadedEvent>(this, &CpsAchiev::Recalculate);
    Utils::ListenWhileActive<Events::BuildingUpgradeCompleteEvent>(this, &CpsAchiev::Recalculate);
    Utils::ListenWhileActive<Events::ImprovementActivateEvent>(this, &CpsAchiev::Recalculate);
  }

  // An open achievement row reads this in every frame, so it only returns the stored number.
  // Anything else that changes the income needs its own listener in Init, or the number goes
  // stale.
  double CurrentValue() const override { return currentCps_; }
  void Recalculate() { currentCps_ = Locations::AutomaticCps(BuildingsPool::Instance()->GetAllUserBuildgins()); }

  double currentCps_ = 0;
};

/// The longest streak ever, kept in the preferences.
class StreakAchiev : public AbstractAchievement {
 protected:
  // Only the pointer is kept, so the key must outlive the component.
  explicit StreakAchiev(const char* key) : key_(key) {}

  void Init(const AchievementData& data) override {
    AbstractAchievement::Init(data);
    // Loads the old record, against which Record compares. Without it, any streak above 0 would
    // overwrite a longer one from an earlier run.
    streak_ = SecurePrefs::GetInt(key_);
  }

  void Record(int streak) {
    // With a record of 7, a streak of 5 or 7 changes nothing, while one of 8 is kept and stored.
    if (streak <= streak_) return;
    streak_ = streak;
    SecurePrefs::SetInt(key_, streak);
  }

 private:
  double CurrentValue() const override { return streak_; }

  const char* key_;
  int streak_ = 0;
};

class MaxGiftStreakAchiev : public StreakAchiev {
 public:
  MaxGiftStreakAchiev() : StreakAchiev(Utils::PrefNames::MaxGiftsStreak) {}

 private:
  void OnEnable() override {
    Utils::ListenWhileActive<Events::GiftActivatedEvent>(this, &MaxGiftStreakAchiev::OnGiftActivated);
  }
  // The streak is asked of the service, not taken from the event, so a gift counts here only if
  // the service has counted it by then.
  void OnGiftActivated() { Record(Store::DailyGiftsService::Instance()->GiftsStreak()); }
};

class MaxPerfectStreakAchiev : public StreakAchiev {
 public:
  MaxPerfectStreakAchiev() : StreakAchiev(Utils::PrefNames::PerfectStreakAchiev) {}

 private:
  // No event type is named, since the handler's parameter gives it.
  void OnEnable() override { Utils::ListenWhileActive(this, &MaxPerfectStreakAchiev::OnBlockHit); }
  void OnBlockHit(const Events::BlockHitEvent& hit) {
    // The event brings its own streak count, which is looked at only when the hit was perfect.
    if (hit.HitType == Enums::HitTypes::Perfect) Record(hit.StreakCount);
  }
};

}  // namespace

NamedKinds<AbstractAchievement> AchievementKinds() {
  // Each string must match a TargetScript in the data exactly. Renaming one without the data makes
  // AchievementSystem log an error and leave that achievement out.
  return NamedKinds<AbstractAchievement>()
      .Add<BuildingCountAchiev>("BuildingCountAchiev")
      .Add<CpsAchiev>("CpsAchiev")
      .Add<MaxBuildingLevelAchiev>("MaxBuildingLevelAchiev")
      .Add<MaxCityPrestigeAchiev>("MaxCityPrestigeAchiev")
      .Add<MaxGiftStreakAchiev>("MaxGiftStreakAchiev")
      .Add<MaxPerfectStreakAchiev>("MaxPerfectStreakAchiev")
      .Add<MaxTowerAchiev>("MaxTowerAchiev")
      .Add<MiraclesCountAchiev>("MiraclesCountAchiev")
      .Add<PrestigeAchiev>("PrestigeAchiev");
}

}  // namespace Crownspire::Achievements
