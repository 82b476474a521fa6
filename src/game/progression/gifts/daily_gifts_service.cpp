/*
 * Keeps the player's place in the gift calendar and decides whether a gift can be taken.
 * ActivateTodayGift checks the local state, asks the server for the time through
 * CheckInternetTime, and ends in FinishActivation, which checks again with the flags the request
 * has set. TakeGift then moves the calendar on, or the screen shows the reason for the refusal.
 * Init must have loaded the save first.
 */
#include "game/progression/gifts/daily_gifts_service.h"

#include <cmath>

#include "base/log.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/economy/saves/save_data.h"
#include "game/foundation/analytics/analytics_names.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/time_helper.h"
#include "game/online/client/nakama_exception.h"
#include "game/online/cloud_service.h"
#include "game/progression/gifts/daily_gifts_ui_system.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::Store {
namespace {

namespace TimeHelper = Utils::TimeHelper;

int CalendarLength() {
  return static_cast<int>(DailyGiftsList::Shipped().Gifts.size());
}

// A missed day leaves nextGiftTime_ as it is, so UpdateGiftsStatus finds the same miss on every
// call until a gift is taken. The stored date limits the report to one a day.
void ReportMissOnceADay() {
  const DateTime today = TimeHelper::GetToday();
  const std::string lastMiss = SecurePrefs::GetString(Utils::PrefNames::LastDailyMiss);
  if (today <= DateTime::Parse(lastMiss).value_or(DateTime())) return;
  SecurePrefs::SetString(Utils::PrefNames::LastDailyMiss, today.ToString());
  Utils::AnalyticsSystem::Instance()->NewDesignEvent(Utils::AnalyticsNames::DailyGiftMiss, 0);
}

}  // namespace

void DailyGiftsService::Init(const Saves::OnlineSaveData& saveData) {
  // A save from a longer calendar has been through all of this one.
  const bool isInCalendar = saveData.GiftsReceived >= 1 && saveData.GiftsReceived <= CalendarLength();
  currentDay_ = isInCalendar ? saveData.GiftsReceived : 1;
  giftsStreak_ = saveData.GiftsStreak;

  const std::optional<DateTime> stored = Saves::ReadDate(saveData.GiftLastUseTime);
  if (!stored) Log::Info("Can't parse last gift use date: {}", saveData.GiftLastUseTime);
  // Despite the name of the save's field, its value is used as the moment when the next gift is
  // due.
  nextGiftTime_ = stored.value_or(DateTime());
}

TimeSpan DailyGiftsService::TimeToNextGift() const {
  return nextGiftTime_ - Time::UtcNow();
}

bool DailyGiftsService::CanActivate() const {
  return !todayGiftReceived_ && haveInternet_ && !timeCheated_ && TimeToNextGift().TotalSeconds() < 1;
}

void DailyGiftsService::UpdateGiftsStatus() {
  todayGiftReceived_ = TimeToNextGift().Ticks > 0;
  // A gift taken on Monday sets the next time to Tuesday. On Tuesday the difference is one day and
  // the streak holds. On Wednesday it is two, so the calendar goes back to day 1.
  if ((TimeHelper::GetTomorrow() - nextGiftTime_).TotalDays() <= 1) return;

  todayGiftReceived_ = false;
  currentDay_ = 1;
  giftsStreak_ = 0;
  ReportMissOnceADay();
}

void DailyGiftsService::ActivateTodayGift() {
  UI::DailyGiftsUiSystem::Instance()->HideError();
  // Clears the result of an earlier attempt, which would otherwise make CanActivate refuse before
  // the server is asked again.
  haveInternet_ = true;
  timeCheated_ = false;
  if (!CanActivate()) return LogRefusal();

  UI::MainUiSystem::Instance()->ShowSpinner();
  UI::DailyGiftsUiSystem::Instance()->ShowWaiting();
  CheckInternetTime().While(this).Finally([this] { FinishActivation(); });
}

void DailyGiftsService::FinishActivation() {
  UI::MainUiSystem::Instance()->HideSpinner();
  UI::DailyGiftsUiSystem& screen = *UI::DailyGiftsUiSystem::Instance();
  // TakeGift runs before the box is shown, so the screen already finds the service on the next
  // day.
  if (CanActivate()) return screen.ShowGiftBox(TakeGift());

  LogRefusal();
  // serverIsSlow_ is set only when a request fails, so it is read only in that case.
  if (!haveInternet_) serverIsSlow_ ? screen.ShowSlowServerError() : screen.ShowInternetError();
  if (timeCheated_) screen.ShowTimeError();
  screen.SetTimeToNextBonus();
}

DailyGift DailyGiftsService::TakeGift() {
  Utils::AnalyticsSystem::Instance()->NewDesignEvent(Utils::AnalyticsNames::DailyGiftReceive(currentDay_), 1);
  todayGiftReceived_ = true;
  nextGiftTime_ = TimeHelper::GetTomorrow();
  // The gift and the report above belong to the day being taken, so both come before currentDay_
  // changes.
  const DailyGift gift = CurrentGift();
  // Wraps from the last day to the first: with 7 days, 3 becomes 4 and 7 becomes 1. The streak
  // keeps counting.
  currentDay_ = currentDay_ % CalendarLength() + 1;
  giftsStreak_ += 1;
  return gift;
}

Promise<DateTime> DailyGiftsService::CheckInternetTime() {
  timeCheated_ = false;
  const auto compareClocks = [this](DateTime serverTime) {
    haveInternet_ = true;
    const double delta = (serverTime - Time::UtcNow()).TotalMinutes();
    // The clock may be off in either direction. With a threshold of 5, a device 6 minutes ahead
    // and one 6 minutes behind are both caught.
    if (std::abs(delta) > TimeThreshold) {
      Log::Warning("Time Cheating detected!");
      Log::Info("Time delta: {}", delta);
      timeCheated_ = true;
    }
    return serverTime;
  };
  const Promise<DateTime> request = Cloud::CloudService::Instance()->GetOnlineTime();
  return request.While(this).Then(compareClocks).Catch([this](const std::exception& error) {
    haveInternet_ = false;
    serverIsSlow_ = Cloud::IsSlowServer(error);
  });
}

void DailyGiftsService::LogRefusal() const {
  // The numbers in the braces pick the arguments by position, so {2} prints haveInternet_ first.
  // Reordering the arguments would swap the values.
  Log::Info("Can't activate gift. Internet={2}\nToday received: {0}, Next Gift time: {1}", TodayGiftReceived(),
            TimeHelper::FormatTime(TimeToNextGift().TotalSeconds()), haveInternet_);
}

}  // namespace Crownspire::Store
