#pragma once

#include "base/date_time.h"
#include "base/promise.h"
#include "engine/prefs/obscured.h"
#include "game/foundation/persistent_singleton.h"
#include "game/progression/gifts/daily_gift.h"

namespace Crownspire::Saves {
struct OnlineSaveData;
}

namespace Crownspire::Store {

/// The gift calendar: one gift a UTC day, taken only when the server agrees with the device's clock. A skipped day
/// leads back to day 1. The gifts screen shows and pays what is taken here.
class DailyGiftsService : public Utils::PersistentSingleton<DailyGiftsService> {
 public:
  /// By how many minutes the two clocks may differ.
  static constexpr int TimeThreshold = 65;

  void Init(const Saves::OnlineSaveData& saveData);

  /// The day whose gift comes next, counted from 1.
  int CurrentDay() const { return currentDay_; }
  const DailyGift& CurrentGift() const { return DailyGiftsList::Shipped().Gifts.at(currentDay_ - 1); }
  /// It goes on growing when the calendar starts over.
  int GiftsStreak() const { return giftsStreak_; }
  /// The moment from which the next gift may be taken.
  DateTime LastUseTime() const { return nextGiftTime_; }
  /// Negative once it is due.
  TimeSpan TimeToNextGift() const;
  bool TodayGiftReceived() const { return todayGiftReceived_; }
  /// These two tell what the last question to the server found.
  bool HaveInternet() const { return haveInternet_; }
  bool TimeCheated() const { return timeCheated_; }
  bool CanActivate() const;

  /// Notices a new day, and a skipped one.
  void UpdateGiftsStatus();
  void ActivateTodayGift();
  Promise<DateTime> CheckInternetTime();

 private:
  void Start() override { UpdateGiftsStatus(); }

  void FinishActivation();
  DailyGift TakeGift();
  void LogRefusal() const;

  Obscured<int> currentDay_ = 1;
  Obscured<int> giftsStreak_ = 0;
  DateTime nextGiftTime_;
  Obscured<bool> todayGiftReceived_ = false;
  bool haveInternet_ = true;
  /// Without the server's time: because the server took the request but answered too late.
  bool serverIsSlow_ = false;
  bool timeCheated_ = false;
};

}  // namespace Crownspire::Store
