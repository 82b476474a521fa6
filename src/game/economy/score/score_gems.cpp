// ScoreSystem's gems: the balance, the check against tampering, and the rewards and prices that come as events.

#include "base/numbers.h"
#include "engine/prefs/prefs.h"
#include "game/clans/clan_settings.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/achievements/abstract_achievement.h"
#include "game/progression/avatars/avatar_list.h"
#include "game/progression/quests/abstract_quest.h"
#include "game/progression/store/actions_cost.h"

namespace Crownspire::Utils {
namespace {

void ReportGems(AnalyticsResourceFlowType flow, int count, std::string_view itemType, std::string_view itemId) {
  AnalyticsSystem::Instance()->NewResourceEvent(flow, "Gems", count, std::string(itemType), std::string(itemId));
}

}  // namespace

// Changes the balance by a signed amount and keeps two running totals beside it in the secure
// preferences: gems received and gems spent. More gems spent than received means that some came
// from elsewhere. With 100 received and 40 spent, a change of -70 makes 110 spent, so 10 are
// uncounted.
void ScoreSystem::AddGems(int gemsValue) {
  // The sums are taken in doubles, so that they saturate.
  const double change = gemsValue;
  gems_ = ToInt(gems_ + change);
  const int source = ToInt(SecurePrefs::GetInt(PrefNames::GemsSource) + std::max(change, 0.0));
  const int sink = ToInt(SecurePrefs::GetInt(PrefNames::GemsSink) - std::min(change, 0.0));
  // Only the total on the side of the change is written. A change of 0 writes neither, though
  // GemsChanged is still sent.
  if (gemsValue > 0) SecurePrefs::SetInt(PrefNames::GemsSource, source);
  if (gemsValue < 0) SecurePrefs::SetInt(PrefNames::GemsSink, sink);

  const int uncounted = ToInt(static_cast<double>(sink) - source);
  // By now the balance is changed and the totals are stored; the event reports the surplus and
  // doesn't undo the change.
  if (uncounted > GemsCheatThreshold) TriggerEvent(Events::GemsCheatedEvent{uncounted});
  TriggerEvent(Events::GemsChanged{gemsValue, gems_});
}

// Rewards go through here and not straight to AddGems, so that analytics hears of them too. The
// type and the id only label the report.
void ScoreSystem::GiveGems(int count, std::string_view itemType, std::string_view itemId) {
  AddGems(count);
  ReportGems(AnalyticsResourceFlowType::Source, count, itemType, itemId);
}

// The count is given as a positive number; the sign is turned for the balance, while the report
// keeps it positive and names the flow a sink. The balance isn't compared with the count here;
// HaveEnough answers that.
void ScoreSystem::TakeGems(int count, std::string_view itemType, std::string_view itemId) {
  AddGems(-count);
  ReportGems(AnalyticsResourceFlowType::Sink, count, itemType, itemId);
}

// The payment comes first: a currency that can't be taken throws there, and no purchase is
// reported.
void ScoreSystem::PayForTowerItem(const Store::Price& price, std::string_view city, std::string_view itemId) {
  RemoveCurrency(price.Currency, price.Amount(), city);
  ReportTowerItem(price, itemId);
}

// Takes nothing from the balance, so a caller that doesn't use PayForTowerItem has to remove the
// price itself.
void ScoreSystem::ReportTowerItem(const Store::Price& price, std::string_view itemId) {
  ReportGems(AnalyticsResourceFlowType::Sink, ToInt(price.Amount()), "TowerItem", itemId);
}

void ScoreSystem::OnBuildingForceUpgrade(const Events::BuildingForceUpgradeEvent& event) {
  // An upgrade finished for free, as by a video or a click bonus, must not show up as a purchase
  // of 0 gems.
  if (event.GemsCount <= 0) return;
  const bool boughtWonder = event.Building->IsMiracle() && event.WithWorkers;
  TakeGems(event.GemsCount, boughtWonder ? "WonderBuy" : "ForceUpgrade", event.Building->Name());
}

void ScoreSystem::OnAchievementComplete(const Events::AchievementCompleteEvent& event) {
  GiveGems(event.GemsCount, "Achievement", event.Achievement->Data->SystemName);
}

// The flag is set before the gems are given, and it goes into the save, so later logins find it
// set and bring nothing, also after a restart.
void ScoreSystem::OnFacebookLogin(const Events::FacebookLoginSuccess& /*event*/) {
  if (!std::exchange(FacebookRewardReceived, true)) GiveGems(OtherSettings->GemsByFacebookLogin, "Bonus", "fb");
}

void ScoreSystem::OnAvatarPurchase(const Events::AvatarPurchaseEvent& event) {
  TakeGems(event.AvatarData->PriceToUnlock, "AvatarItem", event.AvatarData->SystemName);
}

void ScoreSystem::OnQuestComplete(const Events::QuestCompleteEvent& event) {
  GiveGems(event.Quest->Data->GemsReward, "QuestReward", event.Quest->Data->SystemName);
}

// These gems count as received in the stored totals, but they skip GiveGems and so aren't reported
// as a resource event.
void ScoreSystem::OnTutorialStarted(const Events::TutorialGemsEvent& event) {
  AddGems(event.Gems);
}

void ScoreSystem::OnClanCreated(const Events::ClanCreatedEvent& /*event*/) {
  TakeGems(Clans::ClanSettings::Get().ClanCreationGemsPrice, "Clan", "create");
}

void ScoreSystem::OnChallengeDontWaitUsed(const Events::ChallengeDontWaitUsedEvent& event) {
  TakeGems(event.Price, "Clan", "challenge_dont_wait");
}

}  // namespace Crownspire::Utils
