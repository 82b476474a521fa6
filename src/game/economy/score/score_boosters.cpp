// ScoreSystem's boosters, and the rewards of mixed kinds: gifts, videos and click bonuses.

#include <stdexcept>

#include "base/log.h"
#include "base/number_format.h"
#include "engine/core/time.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/income/automatic_income.h"
#include "game/economy/modifiers/modificator.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/analytics/analytics_names.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/resources/other_settings.h"
#include "game/progression/click_bonuses/click_bonus.h"
#include "game/progression/gifts/daily_gift.h"
#include "game/progression/store/actions_cost.h"

namespace Crownspire::Utils {
namespace {

constexpr int SecondsPerHour = 3600;

// An end that has passed, or a default date, gives zero and not a negative span, so callers can
// show the result or start a clock with it as it is.
TimeSpan TimeUntil(DateTime end) {
  return std::max(end - Time::UtcNow(), TimeSpan());
}

}  // namespace

// The end is worked out from the start and the length, which are what the save keeps. The booster
// therefore runs on real time, also while the game is closed: 7200 seconds used half an hour ago
// leave 5400.
TimeSpan ScoreSystem::X2BoosterTimeLeft() const {
  return TimeUntil(x2BoosterUseTime_.AddSeconds(x2BoosterDurationSeconds_));
}

// A second booster lengthens the running one and leaves its start alone. With 3600 seconds begun
// 600 seconds ago, another 3600 makes the length 7200 and the time left 6600.
void ScoreSystem::ActivateX2Booster(int seconds, bool isFree) {
  if (X2BoosterIsActive()) {
    x2BoosterDurationSeconds_ += seconds;
  } else {
    // An ended booster needs a new start; new seconds added to the old start would be partly or
    // wholly over already.
    x2BoosterUseTime_ = Time::UtcNow();
    x2BoosterDurationSeconds_ = seconds;
  }
  if (!isFree) PayForTowerItem(ActionsCost->X2Booster, "", "booster2x");
  // This reads the start and the length, so it has to follow the branch that sets them.
  UpdateX2Timer();
  AnalyticsSystem::Instance()->NewDesignEvent(AnalyticsNames::Booster2X, 1);
  TriggerEvent(Events::X2BoosterUsed{});
}

// Brings the modifier in line with the time left. It runs after an activation, after a load and
// when the clock runs out, so it must work from any of these states.
void ScoreSystem::UpdateX2Timer() {
  if (!X2BoosterIsActive()) return RemoveX2Modifier();
  // A lengthened booster keeps the modifier it has. A second one would multiply the coins again.
  if (!x2Modificator_) {
    x2Modificator_ = &GameObject::Create("X2_Modificator", Object());
    x2Modificator_->AddComponent<Locations::CustomModifier>().Init(Enums::ModificatorTypes::AllCoins, 2);
  }
  // The clock counts frame time, while the booster ends by UTC time. Coming back to this method
  // measures the rest anew: if some is left the clock starts again, otherwise the modifier goes.
  x2Clock_.Start(X2BoosterTimeLeft().TotalSeconds(), [this] { UpdateX2Timer(); });
}

// Also reached when no booster was ever used, as on the load of a new game, hence the check for a
// modifier.
void ScoreSystem::RemoveX2Modifier() {
  if (x2Modificator_) x2Modificator_->DestroyNow();
  x2Clock_.Drop();
}

// Unlike the X2 booster, a new tower bonus replaces the running one: both its end and its
// multiplier are overwritten, and the time left isn't added. A city that isn't in the list throws.
void ScoreSystem::ActivateTowerBonus(std::string_view location, float modValue, int durationSeconds) {
  CityScore& city = Find(location, "tower bonus");
  city.TowerBonusEnd = Time::UtcNow().AddSeconds(durationSeconds);
  city.TowerBonusValue = modValue;
  TriggerEvent(Events::TowerBonusActivated{city.Name});
}

// A multiplier of 1 changes nothing, and the default date leaves no time, so the bonus is off by
// either field.
void ScoreSystem::DeactivateTowerBonus(std::string_view location) {
  CityScore& city = Find(location, "tower bonus");
  city.TowerBonusEnd = DateTime();
  city.TowerBonusValue = 1;
}

TimeSpan ScoreSystem::TowerBonusTimeLeft(std::string_view location) const {
  return TimeUntil(GetTowerBonusEndTime(location));
}

// The rain is worth HoursCount hours of the city's automatic income at its present rate. With 50
// coins a second and 2 hours that is 50 * 2 * 3600 = 360000.
double ScoreSystem::GetMoneyRainCoins(std::string_view city) const {
  const double cps = Locations::AutomaticCps(Locations::BuildingsPool::Instance()->GetUserBuildingsByLocation(city));
  return NumberFormat::ClampToMax(cps * ActionsCost->HoursCount * SecondsPerHour);
}

void ScoreSystem::ActivateMoneyRain(std::string_view city) {
  AddCoins(GetMoneyRainCoins(city), city);
  const Store::Price& price = ActionsCost->MoneyRainBooster;
  // Together with the report below, this is PayForTowerItem in two steps, which leaves room for
  // the design event between them.
  RemoveCurrency(price.Currency, price.Amount(), city);
  moneyRainOffered_ = false;
  // The bonus is reported before its price, unlike the booster's.
  AnalyticsSystem::Instance()->NewDesignEvent(AnalyticsNames::MoneyRain, 1);
  ReportTowerItem(price, "moneyRain");
}

// Count means gems for one gift and hours for another: a booster gift with Count 3 runs for 10800
// seconds. Money rain ignores it and takes its size from the city's income.
void ScoreSystem::OnGiftActivated(const Events::GiftActivatedEvent& event) {
  const Store::DailyGift& gift = *event.Gift;
  switch (gift.GiftType) {
    case Enums::DailyGiftTypes::Gems: return GiveGems(gift.Count, "DailyGift", Enums::Name(gift.GiftType));
    case Enums::DailyGiftTypes::BoosterX2: return ActivateX2Booster(gift.Count * SecondsPerHour, true);
    case Enums::DailyGiftTypes::MoneyRain:
      // Without a city there is no income to measure and no balance to add to, so the gift is
      // logged and gives nothing.
      if (event.Location.empty()) return Log::Error("Can't activate Money rain gift without location");
      return AddCoins(GetMoneyRainCoins(event.Location), event.Location);
    // The gift screen draws the card itself.
    case Enums::DailyGiftTypes::Wonder: return;
  }
  throw std::invalid_argument("Unknown gift type: " + Enums::Name(gift.GiftType));
}

// The two upgrade rewards need the building that the video was started from. Without one they give
// nothing and raise no error.
void ScoreSystem::OnVideoAdReward(const Events::VideoAdRewardEvent& event) {
  const Locations::UserBuilding* building = event.BuildingSource;
  switch (event.AdSource) {
    case Enums::VideoAdSources::TowerGameOver:
      GiveGems(OtherSettings->TowerVideoGemsReward, "Bonus", "video_ad");
      break;
    case Enums::VideoAdSources::X2Booster:
      ActivateX2Booster(OtherSettings->X2VideoBoosterHours * SecondsPerHour, true);
      break;
    case Enums::VideoAdSources::ForceUpgrade:
      if (building != nullptr) building->UpgradeComponent()->CompleteUpgrade(true, false, true);
      break;
    case Enums::VideoAdSources::UpgradeX2Speed:
      if (building != nullptr) building->UpgradeComponent()->GiveX2Speed();
      break;
    case Enums::VideoAdSources::Testing: break;
  }
}

// BonusType picks the class that the bonus is cast to, so a new kind needs both its own type value
// and its own case. Coins and tower bonuses go to the city the player is in, as the event names
// none.
void ScoreSystem::OnBonusUsed(const Events::ClickBonusUsedEvent& event) {
  using namespace ClickBonuses;
  const IClickBonus& bonus = *event.Bonus;
  switch (bonus.BonusType()) {
    case Enums::ClickBonuses::Gems: return GiveGems(bonus.As<ClickBonusGems>().Gems, "Bonus", "click");
    case Enums::ClickBonuses::Coins: return AddCoins(bonus.As<ClickBonusCoins>().Value, CurrentCity());
    case Enums::ClickBonuses::TowerX2: {
      const auto& tower = bonus.As<ClickBonusTower>();
      return ActivateTowerBonus(CurrentCity(), tower.Multiplier, tower.DurationSeconds);
    }
    case Enums::ClickBonuses::FastUpgrade:
      return bonus.As<ClickBonusUpgrade>().TargetBuilding->UpgradeComponent()->CompleteUpgrade(true, false, true);
  }
}

}  // namespace Crownspire::Utils
