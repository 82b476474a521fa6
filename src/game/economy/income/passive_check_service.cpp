/*
 * Gathers the catch-up income that buildings report, then pays it, drops it or holds it until the
 * server has answered. `LateUpdate` starts a check once something is reported, and the check waits
 * a frame to treat all reports as one batch. `waiting_` keeps a second check from starting and
 * stays set while the player has a retry popup to answer. `EndCheck` closes a finished check,
 * `CancelCheck` an abandoned one.
 */
#include "game/economy/income/passive_check_service.h"

#include <cmath>

#include "base/log.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/city_screen/offline_income/passive_income_popup.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/time_helper.h"
#include "game/online/client/nakama_exception.h"
#include "game/online/cloud_service.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::Utils {
namespace {

DateTime LatestPayment() {
  return TimeHelper::GetDate(PrefNames::MaxIncomeDate, DateTime());
}

}  // namespace

PassiveCheckService::PassiveCheckService() {
  // The cloud service is looked up at the call, so it needn't exist when this object is
  // constructed.
  GetOnlineTime = [] { return Cloud::CloudService::Instance()->GetOnlineTime(); };
}

void PassiveCheckService::OnEnable() {
  ListenWhileActive(this, &PassiveCheckService::OnPassivePrepared);
}

void PassiveCheckService::LateUpdate() {
  if (!prepared_.empty() && !waiting_) StartRoutine(HandleAutocollect(true));
}

void PassiveCheckService::OnPassivePrepared(const Events::PassiveIncomePreparedEvent& event) {
  prepared_.push_back({event.Building, event.Count});
}

void PassiveCheckService::CheckTime() {
  StartRoutine(HandleAutocollect(false));
}

// Leaves `wasPaused_` and `lastCheckTime_` alone, unlike `EndCheck`, so a cancelled check doesn't
// count as a recent one.
void PassiveCheckService::CancelCheck() {
  AbortIncome();
  waiting_ = false;
}

void PassiveCheckService::ApplyIncome() {
  // The list is emptied before any event goes out, so income reported by a listener starts a new
  // batch.
  for (const PreparedIncome& income : std::exchange(prepared_, {})) {
    if (income.Building) TriggerEvent(Events::PassiveIncomeEvent{income.Building.Get(), income.Count, true, true});
  }
  const DateTime now = Time::UtcNow();
  // The date only moves forward. Setting the clock back therefore can't lower the mark that
  // `JudgeClock` measures against.
  if (now > LatestPayment()) TimeHelper::SetDate(PrefNames::MaxIncomeDate, now);
}

double PassiveCheckService::PreparedCoins() const {
  double sum = 0;
  for (const PreparedIncome& income : prepared_) sum += income.Count;
  return NumberFormat::ClampToMax(sum);
}

Routine PassiveCheckService::HandleAutocollect(bool firstTime) {
  waiting_ = true;
  // The other buildings of the city report within this frame.
  co_await NextFrame{};

  const bool checkedLately = (Time::UtcNow() - lastCheckTime_).TotalSeconds() < CheckTimeThreshold;
  if (Saves::SaveSystem::Instance()->GetLastSave()->AutocollectOff) {
    CancelCheck();
  } else if (firstTime && (checkedLately || !wasPaused_)) {
    ApplyIncome();
    EndCheck();
  } else {
    AskServer(firstTime);
  }
}

// Success judges the clock and ends the check. Failure leaves `waiting_` set and the income held,
// until the popup leads to `CheckTime` or `CancelCheck`.
void PassiveCheckService::AskServer(bool firstTime) {
  UI::MainUiSystem::Instance()->ShowSpinner();
  GetOnlineTime()
      .While(this)
      .Finally([] { UI::MainUiSystem::Instance()->HideSpinner(); })
      .Then([this, firstTime](DateTime serverTime) {
        JudgeClock(serverTime, firstTime);
        EndCheck();
      })
      .Catch([this, firstTime](const std::exception& error) { OfferRetry(firstTime, Cloud::IsSlowServer(error)); });
}

void PassiveCheckService::JudgeClock(DateTime serverTime, bool firstTime) {
  if (!firstTime) UI::MainUiSystem::Instance()->HideCurrentPopup();
  const DateTime now = Time::UtcNow();
  const double drift = std::abs((serverTime - now).TotalSeconds());
  // Positive when the latest payment lies ahead of the device's clock. A payment on the 20th seen
  // from the 10th gives 10 days: more than 7, so collecting is switched off, but not more than 30,
  // so there is no ban.
  const double daysBehind = (LatestPayment() - now).TotalDays();
  if (daysBehind > AutobanThreshold) {
    Log::Warning("Time cheating autoban");
    Cloud::CloudService::Instance()->BanMe(Enums::BanReason::TimeCheating,
                                           fmt::format("Time cheated: {} days", ToFixed(daysBehind, 2)));
  } else if (daysBehind > PassiveOffThreshhold) {
    Log::Warning("Time cheating passive off");
    // What is compared is the change in drift: 3600 seconds stored and 3630 now differ by 30,
    // within the 60 allowed, so the income is paid. The return skips the drop at the end.
    Saves::SaveSystem::Instance()->GetLastSave()->AutocollectOff = true;
  } else if (std::abs(drift - SecurePrefs::GetDouble(PrefNames::LastTimeDelta)) <= DeltaTimeThreshold) {
    return ApplyIncome();
  } else {
    // A clock that is off by a steady amount loses this one catch-up and is trusted from then on.
    if (!firstTime) UI::MainUiSystem::Instance()->AddPopupAsFirst(Enums::Popups::UnknownError);
    SecurePrefs::SetDouble(PrefNames::LastTimeDelta, drift);
  }
  AbortIncome();
}

void PassiveCheckService::OfferRetry(bool firstTime, bool serverIsSlow) {
  // A first failure opens the popup; a failed retry changes the one that is already open.
  if (firstTime) {
    UI::MainUiSystem::Instance()->AddPopupAsFirst(Enums::Popups::PassiveIncome, true, nullptr, [serverIsSlow] {
      UI::PassiveIncomePopup::Instance()->SetValue(PassiveCheckService::Instance()->PreparedCoins());
      UI::PassiveIncomePopup::Instance()->SetNormalView(serverIsSlow);
    });
  } else {
    UI::PassiveIncomePopup::Instance()->SetErrorView(serverIsSlow);
  }
}

void PassiveCheckService::EndCheck() {
  waiting_ = false;
  wasPaused_ = false;
  lastCheckTime_ = Time::UtcNow();
}

}  // namespace Crownspire::Utils
