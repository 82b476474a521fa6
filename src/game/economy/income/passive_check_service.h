#pragma once

#include <functional>
#include <vector>

#include "base/date_time.h"
#include "base/promise.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Events {
struct PassiveIncomePreparedEvent;
}
namespace Crownspire::Locations {
class UserBuilding;
}

namespace Crownspire::Utils {

/// Holds offline income back until the server's time has shown that the device's clock can be trusted.
class PassiveCheckService : public PersistentSingleton<PassiveCheckService> {
 public:
  /// The seconds by which the clock's drift may change between two checks.
  static constexpr int DeltaTimeThreshold = 60;
  /// The seconds after a check in which the server isn't asked again.
  static constexpr int CheckTimeThreshold = 180;
  /// The days behind the latest payment that switch offline income off, and that lead to a ban.
  static constexpr int PassiveOffThreshhold = 7;
  static constexpr int AutobanThreshold = 30;

  PassiveCheckService();

  /// Asks the server for its time.
  std::function<Promise<DateTime>()> GetOnlineTime;

  /// The popup's two answers: ask the server again, or give the income up.
  void CheckTime();
  void CancelCheck();

  void ApplyIncome();
  void AbortIncome() { prepared_.clear(); }
  /// The coins that are held back.
  double PreparedCoins() const;

 private:
  struct PreparedIncome {
    Ref<Locations::UserBuilding> Building;
    double Count;
  };

  void OnEnable() override;
  void OnFocus(bool focused) override { wasPaused_ |= !focused; }
  void OnPause(bool paused) override { wasPaused_ |= paused; }
  void LateUpdate() override;

  void OnPassivePrepared(const Events::PassiveIncomePreparedEvent& event);
  Routine HandleAutocollect(bool firstTime);
  void AskServer(bool firstTime);
  void JudgeClock(DateTime serverTime, bool firstTime);
  void OfferRetry(bool firstTime, bool serverIsSlow);
  void EndCheck();

  std::vector<PreparedIncome> prepared_;
  /// A check is running, or waits for the player's answer.
  bool waiting_ = false;
  bool wasPaused_ = true;
  DateTime lastCheckTime_;
};

}  // namespace Crownspire::Utils
