#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "engine/prefs/obscured.h"
#include "game/economy/optional_clock.h"
#include "game/foundation/enums.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Events {
struct AchievementCompleteEvent;
struct AvatarPurchaseEvent;
struct BlockCancelEvent;
struct BlockHitEvent;
struct BuildingForceUpgradeEvent;
struct BuildingUpgradeStartEvent;
struct ChallengeDontWaitUsedEvent;
struct ClanCreatedEvent;
struct ClickBonusUsedEvent;
struct ContinueUsedEvent;
struct FacebookLoginSuccess;
struct GameOverEvent;
struct GameStartEvent;
struct GiftActivatedEvent;
struct PassiveIncomeEvent;
struct QuestCompleteEvent;
struct TutorialGemsEvent;
struct VideoAdRewardEvent;
}  // namespace Crownspire::Events
namespace Crownspire::Locations {
struct LocationsList;
}
namespace Crownspire::Saves {
struct OnlineSaveData;
}
namespace Crownspire::Store {
struct ActionsCost;
struct Price;
}  // namespace Crownspire::Store

namespace Crownspire::Utils {

struct OtherSettings;

/// The player's coins, gems, crowns, best scores and boosters. Every change goes through here and is announced.
///
/// Spending never refuses: ask `HaveEnough` first. An unknown city throws.
class ScoreSystem : public PersistentSingleton<ScoreSystem> {
 public:
  static constexpr std::string_view ActionCostPath = "Store/ActionsCost";
  /// By how many the gems spent may exceed the gems gained before it counts as cheating.
  static constexpr int GemsCheatThreshold = 500;

  const Store::ActionsCost* ActionsCost = nullptr;
  const Locations::LocationsList* LocationsList = nullptr;
  const Utils::OtherSettings* OtherSettings = nullptr;

  /// The coins that the running tower game has paid.
  double CoinsInCurrentGame = 0;
  Obscured<bool> FacebookRewardReceived;
  /// How many thresholds for a free wonder card have been passed.
  Obscured<int> NextWonderIndex;

  void Init(const Saves::OnlineSaveData& saveData);
  /// Writes everything that `Init` reads, and the total of crowns.
  void WriteTo(Saves::OnlineSaveData& saveData) const;
  /// Zeroes coins, capitals, best scores and gems, without an event.
  void DeleteAll();

  double GetCoins(std::string_view city) const { return Find(city, "coins").Coins; }
  /// All coins that the city has ever earned.
  double GetCapital(std::string_view city) const { return Find(city, "capital").Capital; }
  /// One crown for every tenfold of the capital, linear in between, to two decimals.
  float GetCrowns(std::string_view city) const;
  static float CrownsOfCapital(double capital);
  double AllCrowns() const;
  /// The total crowns at which the next free wonder card is due, and the last one was.
  int NextFreeWonderPrestige() const;
  int PrevFreeWonderPrestige() const;

  /// Rounds up to a whole coin. A negative amount is taken, and leaves the capital as it is.
  void AddCoins(double coinsValue, std::string_view city);
  void AddCheatMoney(double count, std::string_view city) { AddCoins(count, city); }
  int Gems() const { return gems_; }
  void AddGems(int gemsValue);

  bool HaveEnough(Enums::Currency currency, double count, std::string_view city = "") const;
  bool HaveEnough(const Store::Price& price, std::string_view city = "") const;
  void AddCurrency(Enums::Currency currency, double count, std::string_view city = "");
  void RemoveCurrency(Enums::Currency currency, double count, std::string_view city = "");
  /// `format` is "F0", "F2" and so on; when empty, crowns and gems get the digits that they need.
  std::string GetCurrencyString(Enums::Currency currency, std::string_view city, std::string_view format = "") const;

  DateTime X2BoosterUseTime() const { return x2BoosterUseTime_; }
  double X2BoosterDurationSeconds() const { return x2BoosterDurationSeconds_; }
  TimeSpan X2BoosterTimeLeft() const;
  bool X2BoosterIsActive() const { return X2BoosterTimeLeft().Ticks > 0; }
  /// Starts the booster, or lengthens the running one.
  void ActivateX2Booster(int seconds, bool isFree);

  /// A multiplier for the next tower game in that city, if it starts in time. It replaces an earlier one.
  void ActivateTowerBonus(std::string_view location, float modValue, int durationSeconds);
  void DeactivateTowerBonus(std::string_view location);
  TimeSpan TowerBonusTimeLeft(std::string_view location) const;
  bool TowerBonusIsActive(std::string_view location) const { return TowerBonusTimeLeft(location).Ticks > 0; }
  float GetTowerBonusValue(std::string_view location) const { return Find(location, "tower bonus").TowerBonusValue; }
  DateTime GetTowerBonusEndTime(std::string_view location) const { return Find(location, "tower bonus").TowerBonusEnd; }

  /// Whether the running tower game still offers one.
  bool MoneyRainIsActive() const { return moneyRainOffered_ && CoinsInCurrentGame > 0; }
  /// Some hours of the income that the city collects by itself.
  double GetMoneyRainCoins(std::string_view city) const;
  void ActivateMoneyRain(std::string_view city);

  int GetBestScore(std::string_view city) const { return Find(city, "best score").BestScore; }
  void SetBestScore(std::string_view city, int score) { Find(city, "best score").BestScore = score; }

 private:
  struct CityScore {
    std::string Name;
    Obscured<double> Coins;
    Obscured<double> Capital;
    Obscured<int> BestScore;
    DateTime TowerBonusEnd;
    float TowerBonusValue = 1;
  };

  void OnCreated() override;
  void OnEnable() override;
  void OnResume() override { UpdateX2Timer(); }
  void Update() override;

  /// `what` names the wanted value in the error.
  const CityScore& Find(std::string_view city, std::string_view what) const;
  CityScore& Find(std::string_view city, std::string_view what);
  static std::string CurrentCity();

  void RewardCrowns(std::string_view city, float prevCrowns, double prevAllCrowns);
  void GrantFreeWonders(int wholeCrowns);
  void OnPassiveIncome(const Events::PassiveIncomeEvent& event);
  void OnBuildingUpgradeStart(const Events::BuildingUpgradeStartEvent& event);

  /// These three also tell the analytics what the gems were for.
  void GiveGems(int count, std::string_view itemType, std::string_view itemId);
  void TakeGems(int count, std::string_view itemType, std::string_view itemId);
  void PayForTowerItem(const Store::Price& price, std::string_view city, std::string_view itemId);
  static void ReportTowerItem(const Store::Price& price, std::string_view itemId);
  void OnBuildingForceUpgrade(const Events::BuildingForceUpgradeEvent& event);
  void OnAchievementComplete(const Events::AchievementCompleteEvent& event);
  void OnFacebookLogin(const Events::FacebookLoginSuccess& event);
  void OnAvatarPurchase(const Events::AvatarPurchaseEvent& event);
  void OnQuestComplete(const Events::QuestCompleteEvent& event);
  void OnTutorialStarted(const Events::TutorialGemsEvent& event);
  void OnClanCreated(const Events::ClanCreatedEvent& event);
  void OnChallengeDontWaitUsed(const Events::ChallengeDontWaitUsedEvent& event);

  void UpdateX2Timer();
  void RemoveX2Modifier();
  void OnGiftActivated(const Events::GiftActivatedEvent& event);
  void OnVideoAdReward(const Events::VideoAdRewardEvent& event);
  void OnBonusUsed(const Events::ClickBonusUsedEvent& event);

  void OnGameStart(const Events::GameStartEvent& event);
  void OnBlockHit(const Events::BlockHitEvent& event);
  void OnBlockCancel(const Events::BlockCancelEvent& event);
  void OnContinueUsed(const Events::ContinueUsedEvent& event);
  void OnGameOver(const Events::GameOverEvent& event);

  std::vector<CityScore> cities_;
  Obscured<int> gems_;
  DateTime x2BoosterUseTime_;
  Obscured<double> x2BoosterDurationSeconds_;
  Ref<GameObject> x2Modificator_;
  OptionalClock x2Clock_;
  Obscured<bool> moneyRainOffered_;
};

}  // namespace Crownspire::Utils
