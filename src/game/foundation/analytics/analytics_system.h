#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/foundation/analytics/analytics_names.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Events {
struct AchievementCompleteEvent;
struct BlockHitEvent;
struct BuildingUpgradeCompleteEvent;
struct ClickBonusUsedEvent;
struct GameOverEvent;
struct QuestCompleteEvent;
}  // namespace Crownspire::Events

namespace Crownspire::Utils {

enum class AnalyticsResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
enum class AnalyticsProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class AnalyticsMessageSeverity { Undefined = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };

/// The one gate to the analytics library. It also reports hits, upgrades and rewards by itself, from the bus.
class AnalyticsSystem final : public PersistentSingleton<AnalyticsSystem> {
 public:
  void NewDesignEvent(const std::string& eventName, std::optional<float> eventValue = {});
  void NewResourceEvent(AnalyticsResourceFlowType flowType, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId);
  void NewErrorEvent(AnalyticsMessageSeverity severity, const std::string& message);
  void NewProgressionEvent(AnalyticsProgressionStatus status, const std::string& progression01);
  void NewProgressionEvent(AnalyticsProgressionStatus status, const std::string& progression01,
                           const std::string& progression02, std::optional<int> score = {});

  /// For whoever finds that a protected value was changed from outside.
  void OnObscuredCheactingDetected();

 private:
  void OnEnable() override;

  void OnGameStart() { hits_.clear(); }
  void OnBlockHit(const Events::BlockHitEvent& event);
  void OnGameOver(const Events::GameOverEvent& event);
  void OnBuildingUpgrade(const Events::BuildingUpgradeCompleteEvent& event);
  void OnAchievComplete(const Events::AchievementCompleteEvent& event);
  void OnBonusUsed(const Events::ClickBonusUsedEvent& event);
  void OnQuestComplete(const Events::QuestCompleteEvent& event);
  void OnGemsCheated();

  /// The hits of the present tower game, by kind.
  std::map<Enums::HitTypes, int> hits_;
};

}  // namespace Crownspire::Utils
