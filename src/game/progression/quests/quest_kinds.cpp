/*
 * Supplies the checks behind the quests and the table that finds them by name. QuestSystem creates
 * a quest from the table, hands it its data through Init, and then asks Unlocked and CanFinish.
 * The answers are read from the game's other systems at each call, so a quest can become
 * finishable without being told. NeedBuildingQuest alone keeps something of its own, the building
 * it looked up in Init.
 */
#include "game/progression/quests/quest_kinds.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/income/passive_income.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/gifts/daily_gifts_service.h"

namespace Crownspire::Quests {
namespace {

using Locations::BuildingsPool;
using Locations::UserBuilding;

// Level 0 stands for a building that is in the pool but hasn't been built.
bool IsBuilt(const UserBuilding* building) {
  return building->UpgradeComponent()->Level > 0;
}

// The streak is asked and not the day, because the day is 1 both before the first gift and after a
// return to the start.
class DailyGiftQuest : public AbstractQuest {
  bool CanFinish() const override { return Store::DailyGiftsService::Instance()->GiftsStreak() > 0; }
};

/// Only the shown city counts, and only a building that stands there: one that isn't built pays nothing.
class IncomeTimeQuest : public AbstractQuest {
  // A shorter period is better: with a target of 5, a building that pays every 4.5 seconds passes
  // and one that takes 6 doesn't. Buildings without passive income have no component, so the null
  // check must come first.
  bool CanFinish() const override {
    const std::string city = Utils::DataShareSystem::Instance()->CurrentLocationName();
    const auto isFastEnough = [this](const UserBuilding* building) {
      const Locations::PassiveIncome* income = building->PassiveComponent();
      return income != nullptr && IsBuilt(building) && income->GetPassiveTime(Time::UtcNow(), 1) <= Data->TargetValue;
    };
    return std::ranges::any_of(BuildingsPool::Instance()->GetUserBuildingsByLocation(city), isFastEnough);
  }
};

// Held back until the player has the crowns that OtherSettings asks for; reaching the number
// exactly is enough.
class LeaderboardQuest : public AbstractQuest {
  bool Unlocked() const override {
    return Utils::ScoreSystem::Instance()->AllCrowns() >= Utils::OtherSettings::Get().PrestigeForRating;
  }

  bool CanFinish() const override {
    const int bestPlace = Saves::SaveSystem::Instance()->GetLastSave()->LeaderboardTopResult;
    // Place 1 is the best, so lower passes: with a target of 10, place 7 counts and 12 doesn't.
    // Without the first check a stored 0 would pass as better than first place.
    return bestPlace > 0 && bestPlace <= Data->TargetValue;
  }
};

class NeedBuildingQuest : public AbstractQuest {
  // The base goes first, since Data is null until it has run. The building is looked up once, so
  // the pool must be filled before the quests are loaded.
  void Init(const QuestData& questData, bool completed) override {
    AbstractQuest::Init(questData, completed);
    // A building of another class gives null here. The quest then stays locked and unfinishable,
    // as both checks below test for it.
    building_ = dynamic_cast<UserBuilding*>(BuildingsPool::Instance()->GetBuildingByName("", Data->TargetBuilding));
  }

  bool Unlocked() const override {
    return building_ && building_->Location() != nullptr && building_->Location()->Unlocked();
  }
  bool CanFinish() const override { return building_ && IsBuilt(building_.Get()); }

  Ref<UserBuilding> building_;
};

class NeedLocationQuest : public AbstractQuest {
  // A quest whose data gives no city can't be finished; the null check keeps it from being
  // followed.
  bool CanFinish() const override { return Data->TargetLocation != nullptr && Data->TargetLocation->Unlocked(); }
};

class NeedWonderQuest : public AbstractQuest {
  // One built wonder of any kind is enough; the quest's targets aren't read.
  bool CanFinish() const override { return std::ranges::any_of(BuildingsPool::Instance()->GetAllWonders(), IsBuilt); }
};

class ShareCityQuest : public AbstractQuest {
  // This reads a stored flag, so the quest stays finishable after a restart.
  bool CanFinish() const override { return SecurePrefs::GetBool(Utils::PrefNames::CityScreenShared); }
};

class ShareTowerQuest : public AbstractQuest {
  bool CanFinish() const override { return SecurePrefs::GetBool(Utils::PrefNames::TowerScreenShared); }
};

}  // namespace

// These strings must match TargetScript in the quest data letter for letter, so renaming a class
// needn't touch them, but changing a string cuts off the quests that use it. A new kind needs its
// line here, or QuestSystem logs an error and leaves its quests out. Adding a name twice would
// replace the first kind.
NamedKinds<AbstractQuest> QuestKinds() {
  return NamedKinds<AbstractQuest>()
      .Add<DailyGiftQuest>("DailyGiftQuest")
      .Add<IncomeTimeQuest>("IncomeTimeQuest")
      .Add<LeaderboardQuest>("LeaderboardQuest")
      .Add<NeedBuildingQuest>("NeedBuildingQuest")
      .Add<NeedLocationQuest>("NeedLocationQuest")
      .Add<NeedWonderQuest>("NeedWonderQuest")
      .Add<ShareCityQuest>("ShareCityQuest")
      .Add<ShareTowerQuest>("ShareTowerQuest");
}

}  // namespace Crownspire::Quests
