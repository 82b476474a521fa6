/*
 * Holds the player's gems, the coins, capital and tower bonus of each city, and the X2 booster,
 * and changes them as game events arrive. Init fills this state from a save record and WriteTo
 * copies it back into one. Calls that name a currency branch here to the gem or the coin methods.
 * Crowns are worked out from capital, so they can be compared and shown but not added or taken.
 * Cities are looked up by name through Find, which throws for an unknown one.
 */
#include "game/economy/score/score_system.h"

#include <stdexcept>
#include <utility>

#include "base/log.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/find_by_name.h"
#include "game/economy/saves/save_data.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/store/actions_cost.h"

namespace Crownspire::Utils {
namespace {

using Enums::Currency;

// Returns the exception and leaves the throw to the caller, so that the compiler sees that a
// switch branch ends there.
std::invalid_argument NoSuchCurrency(Currency currency, double count) {
  return std::invalid_argument(fmt::format("Not have currency{} {}", Enums::Name(currency), count));
}

template <class Number>
std::string WithFormat(Number value, std::string_view format) {
  // "F" and a number set the decimals: 3.5 with "F2" gives 3.50. Another format, or an "F" without
  // a readable number, falls back to the plain text of the value.
  const std::optional<std::int64_t> decimals = format.starts_with('F') ? ParseInt(format.substr(1)) : std::nullopt;
  return decimals ? ToFixed(value, static_cast<int>(*decimals)) : fmt::format("{}", value);
}

}  // namespace

// The tables are fetched here because the handlers and the price checks read them without asking
// whether they are loaded.
void ScoreSystem::OnCreated() {
  ActionsCost = ResourceLoader::GetData<Store::ActionsCost>(ActionCostPath);
  LocationsList = &Locations::LocationsList::Shipped();
  OtherSettings = &Utils::OtherSettings::Get();
}

// A handler hears nothing until it has a line here. The event isn't named, as the type of the
// handler's parameter tells which one it wants.
void ScoreSystem::OnEnable() {
  ListenWhileActive(this, &ScoreSystem::OnGameStart);
  ListenWhileActive(this, &ScoreSystem::OnGameOver);
  ListenWhileActive(this, &ScoreSystem::OnBlockHit);
  ListenWhileActive(this, &ScoreSystem::OnBlockCancel);
  ListenWhileActive(this, &ScoreSystem::OnContinueUsed);
  ListenWhileActive(this, &ScoreSystem::OnGiftActivated);
  ListenWhileActive(this, &ScoreSystem::OnPassiveIncome);
  ListenWhileActive(this, &ScoreSystem::OnBuildingUpgradeStart);
  ListenWhileActive(this, &ScoreSystem::OnBuildingForceUpgrade);
  ListenWhileActive(this, &ScoreSystem::OnAchievementComplete);
  ListenWhileActive(this, &ScoreSystem::OnFacebookLogin);
  ListenWhileActive(this, &ScoreSystem::OnAvatarPurchase);
  ListenWhileActive(this, &ScoreSystem::OnQuestComplete);
  ListenWhileActive(this, &ScoreSystem::OnTutorialStarted);
  ListenWhileActive(this, &ScoreSystem::OnVideoAdReward);
  ListenWhileActive(this, &ScoreSystem::OnBonusUsed);
  ListenWhileActive(this, &ScoreSystem::OnClanCreated);
  ListenWhileActive(this, &ScoreSystem::OnChallengeDontWaitUsed);
}

// Frame time only decides when to look at the booster again; UpdateX2Timer settles by UTC time
// whether it is over.
void ScoreSystem::Update() {
  x2Clock_.Advance(Time::DeltaTime());
}

// Sets the fields directly and not through AddGems or AddCoins, so a load sends no change events,
// counts no gems as received and grants no wonders. The city list is built anew, so a second call
// leaves no duplicates.
void ScoreSystem::Init(const Saves::OnlineSaveData& saveData) {
  gems_ = saveData.Gems;
  // The default of -1 tells a total that was never stored from a real 0. The loaded balance then
  // counts as received: with 500 gems at the start, 300 spent stay covered, where a total of 0
  // would leave all 300 uncounted.
  if (SecurePrefs::GetInt(PrefNames::GemsSource, -1) < 0) SecurePrefs::SetInt(PrefNames::GemsSource, gems_);
  FacebookRewardReceived = saveData.FacebookRewardReceived;
  NextWonderIndex = saveData.NextWonderIndex;
  x2BoosterDurationSeconds_ = saveData.X2BoosterDurationSeconds;
  // A date that can't be read becomes the default date and doesn't stop the load.
  x2BoosterUseTime_ = Saves::ReadDate(saveData.X2BoosterUseTime).value_or(DateTime());
  cities_.clear();
  for (const Saves::LocationSaveData& city : saveData.Locations) {
    cities_.push_back({city.Name, city.Coins, city.Capital, city.BestScore,
                       Saves::ReadDate(city.TowerBonusEndTime).value_or(DateTime()), city.TowerBonusValue});
  }
  // Has to come after the booster's fields are read: it puts the modifier back if time is left and
  // removes it if not.
  UpdateX2Timer();
}

// Fills the city records that the save already has and adds none, so the caller must put them
// there first. A record whose city isn't known here throws. Prestige is written for readers of the
// save; Init doesn't read it, since capital gives it again.
void ScoreSystem::WriteTo(Saves::OnlineSaveData& saveData) const {
  saveData.Prestige = AllCrowns();
  saveData.Gems = gems_;
  saveData.FacebookRewardReceived = FacebookRewardReceived;
  saveData.NextWonderIndex = NextWonderIndex;
  saveData.X2BoosterDurationSeconds = x2BoosterDurationSeconds_;
  saveData.X2BoosterUseTime = Saves::DateText(x2BoosterUseTime_);
  for (Saves::LocationSaveData& record : saveData.Locations) {
    const CityScore& city = Find(record.Name, "coins");
    record.Coins = city.Coins;
    record.Capital = city.Capital;
    record.BestScore = city.BestScore;
    record.TowerBonusEndTime = Saves::DateText(city.TowerBonusEnd);
    record.TowerBonusValue = city.TowerBonusValue;
  }
}

// The cities stay in the list with empty balances, so lookups by name go on working. No change
// events are sent.
void ScoreSystem::DeleteAll() {
  for (CityScore& city : cities_) {
    city.Coins = city.Capital = 0;
    city.BestScore = 0;
  }
  gems_ = 0;
}

// The second argument only tells in the error text what was being looked up.
const ScoreSystem::CityScore& ScoreSystem::Find(std::string_view city, std::string_view what) const {
  const CityScore* found = FindByName(cities_, city);
  if (found == nullptr) throw std::out_of_range(fmt::format("Not found {} city {}", what, city));
  return *found;
}

// Shares the const lookup. Casting const away is allowed, because this overload is only called on
// an object that isn't const.
ScoreSystem::CityScore& ScoreSystem::Find(std::string_view city, std::string_view what) {
  return const_cast<CityScore&>(std::as_const(*this).Find(city, what));
}

std::string ScoreSystem::CurrentCity() {
  return DataShareSystem::Instance()->CurrentLocationName();
}

// The exact amount is enough. Gems are shared by all cities, so the city matters only for crowns
// and coins.
bool ScoreSystem::HaveEnough(Currency currency, double count, std::string_view city) const {
  switch (currency) {
    case Currency::Gems: return count <= gems_;
    case Currency::Crowns: return count <= GetCrowns(city);
    case Currency::Coins: return count <= GetCoins(city);
    default: throw NoSuchCurrency(currency, count);
  }
}

bool ScoreSystem::HaveEnough(const Store::Price& price, std::string_view city) const {
  const std::optional<double> count = ParseDouble(price.Count);
  if (!count) Log::Error("Can't parse double: {}", price.Count);
  // A price that can't be read must not become free, so it counts as the largest double, which no
  // ordinary balance reaches.
  return HaveEnough(price.Currency, count.value_or(std::numeric_limits<double>::max()), city);
}

void ScoreSystem::AddCurrency(Currency currency, double count, std::string_view city) {
  switch (currency) {
    case Currency::Gems: return AddGems(ToInt(count));
    case Currency::Coins: return AddCoins(count, city);
    default: throw NoSuchCurrency(currency, count);
  }
}

void ScoreSystem::RemoveCurrency(Currency currency, double count, std::string_view city) {
  // AddCurrency would refuse the same currencies, but its message would show the count with its
  // sign turned, -5 for a price of 5.
  if (currency != Currency::Gems && currency != Currency::Coins) throw NoSuchCurrency(currency, count);
  AddCurrency(currency, -count, city);
}

// The format applies to crowns and gems only; coins have their own short form and ignore it.
std::string ScoreSystem::GetCurrencyString(Currency currency, std::string_view city, std::string_view format) const {
  switch (currency) {
    case Currency::Coins: return NumberFormat::ToFormattedString(GetCoins(city), '.', 0);
    case Currency::Crowns: return WithFormat(GetCrowns(city), format);
    case Currency::Gems: return WithFormat(Gems(), format);
    default: throw std::invalid_argument("Not have currency" + Enums::Name(currency));
  }
}

}  // namespace Crownspire::Utils
