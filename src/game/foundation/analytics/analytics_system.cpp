/*
 * Passes the game's analytics calls to the library and turns events from the bus into design
 * events. The public methods convert the game's enumerations to the library's; the bus handlers
 * build a name with `AnalyticsNames` and go through `NewDesignEvent`. Hits are the one thing
 * gathered over time: they add up in `hits_` from the start of a tower game and are sent when it
 * ends.
 */
#include "game/foundation/analytics/analytics_system.h"

#include "base/log.h"
#include "engine/prefs/prefs.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/progression/achievements/achievement_system.h"
#include "game/progression/click_bonuses/click_bonus.h"
#include "game/progression/quests/abstract_quest.h"

namespace Crownspire::Utils {
namespace {

Services::AnalyticsSdk& Sdk() {
  // Dereferenced without a check, so the platform's `Analytics` must be set before the first event
  // is sent.
  return *Mobile::Get().Analytics;
}

/// The library numbers its members as the game does; a number that it lacks becomes `Undefined`.
template <class SdkEnum, class GameEnum>
SdkEnum Convert(GameEnum value, SdkEnum last) {
  // `last` is the library's highest member. With `Sink`, which is 2, as the last, 2 passes and 3
  // becomes `Undefined`, as do 0 and negative numbers. If the library gains a member, the callers'
  // `last` must move with it.
  const auto converted = static_cast<SdkEnum>(value);
  return converted > SdkEnum::Undefined && converted <= last ? converted : SdkEnum::Undefined;
}

}  // namespace

void AnalyticsSystem::NewDesignEvent(const std::string& eventName, std::optional<float> eventValue) {
  Sdk().DesignEvent(eventName, eventValue);
}

void AnalyticsSystem::NewResourceEvent(AnalyticsResourceFlowType flowType, const std::string& currency, float amount,
                                       const std::string& itemType, const std::string& itemId) {
  Sdk().ResourceEvent(Convert(flowType, Services::ResourceFlow::Sink), currency, amount, itemType, itemId);
}

void AnalyticsSystem::NewErrorEvent(AnalyticsMessageSeverity severity, const std::string& message) {
  Sdk().ErrorEvent(Convert(severity, Services::ErrorSeverity::Critical), message);
}

void AnalyticsSystem::NewProgressionEvent(AnalyticsProgressionStatus status, const std::string& progression01) {
  // This form has one progression level and no score, which is passed on as absent rather than as
  // zero.
  Sdk().ProgressionEvent(Convert(status, Services::ProgressionStatus::Fail), {progression01}, std::nullopt);
}

void AnalyticsSystem::NewProgressionEvent(AnalyticsProgressionStatus status, const std::string& progression01,
                                          const std::string& progression02, std::optional<int> score) {
  Sdk().ProgressionEvent(Convert(status, Services::ProgressionStatus::Fail), {progression01, progression02}, score);
}

void AnalyticsSystem::OnObscuredCheactingDetected() {
  Log::Info("Variables cheating detected");
  NewDesignEvent(AnalyticsNames::VarCheat);
}

void AnalyticsSystem::OnEnable() {
  // Stands before the editor check, so an alarm raised over the preference files is reported in
  // the editor too.
  if (PrefFiles::TakeTamperingAlarm()) OnObscuredCheactingDetected();
  // In the editor nothing is taken from the bus, but direct calls to the public methods still
  // reach the library.
  if (Application::Get().IsEditor) return;
  ListenWhileActive(this, &AnalyticsSystem::OnAchievComplete);
  // The handler takes no argument from which the event type could be deduced, so it is named here.
  // The same goes for `GemsCheatedEvent`.
  ListenWhileActive<Events::GameStartEvent>(this, &AnalyticsSystem::OnGameStart);
  ListenWhileActive(this, &AnalyticsSystem::OnGameOver);
  ListenWhileActive(this, &AnalyticsSystem::OnBlockHit);
  ListenWhileActive(this, &AnalyticsSystem::OnBuildingUpgrade);
  ListenWhileActive(this, &AnalyticsSystem::OnBonusUsed);
  ListenWhileActive(this, &AnalyticsSystem::OnQuestComplete);
  ListenWhileActive<Events::GemsCheatedEvent>(this, &AnalyticsSystem::OnGemsCheated);
}

void AnalyticsSystem::OnBlockHit(const Events::BlockHitEvent& event) {
  // The map creates a missing kind at zero, so clearing it in `OnGameStart` is all the reset that
  // is needed.
  ++hits_[event.HitType];
}

void AnalyticsSystem::OnGameOver(const Events::GameOverEvent& event) {
  // Such an event sends nothing and leaves `hits_` as it is; the counts go only when a game
  // starts.
  if (event.ContinueUsed) return;
  const std::string city = DataShareSystem::Instance()->CurrentLocationName();
  // Misses are counted in `hits_` but not sent. The other three are always sent, with zero for a
  // kind that never occurred.
  for (const Enums::HitTypes type : {Enums::HitTypes::Normal, Enums::HitTypes::Good, Enums::HitTypes::Perfect}) {
    NewDesignEvent(AnalyticsNames::HitsCount(city, type), hits_[type]);
  }
}

void AnalyticsSystem::OnBuildingUpgrade(const Events::BuildingUpgradeCompleteEvent& event) {
  const Locations::UserBuilding& building = *event.Building;
  // `Location` is asked only for an ordinary building; all miracles share the group "Wonder".
  const std::string group = building.IsMiracle() ? "Wonder" : building.Location()->Name;
  // The value is the number of levels gained: going from 4 to 14 in one upgrade sends 10.
  NewDesignEvent(AnalyticsNames::BuildingUpgrade(group, building.Name()), event.LevelNew - event.LevelOld);
}

void AnalyticsSystem::OnAchievComplete(const Events::AchievementCompleteEvent& event) {
  const Achievements::AbstractAchievement& claimed = *event.Achievement;
  NewDesignEvent(AnalyticsNames::AchievementReceived(claimed.Data->SystemName, claimed.CurrentLevel()), 1);
  // Added up afresh on each claim: achievements at levels 3, 0 and 2 send 5.
  int levels = 0;
  for (const auto* achievement : Achievements::AchievementSystem::Instance()->ActiveAchievements()) {
    levels += achievement->CurrentLevel();
  }
  NewDesignEvent(AnalyticsNames::AchievementCount, levels);
}

void AnalyticsSystem::OnBonusUsed(const Events::ClickBonusUsedEvent& event) {
  NewDesignEvent(AnalyticsNames::ClickBonusUsed(event.Bonus->BonusType()));
}

void AnalyticsSystem::OnQuestComplete(const Events::QuestCompleteEvent& event) {
  NewDesignEvent(AnalyticsNames::QuestComplete(event.Quest->Data->SystemName));
}

void AnalyticsSystem::OnGemsCheated() {
  Log::Info("Gems cheating detected");
  NewDesignEvent(AnalyticsNames::GemsCheat);
}

}  // namespace Crownspire::Utils
