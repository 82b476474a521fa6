#pragma once

#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Events {
struct GameOverEvent;
struct WonderWorkersUsedEvent;
}  // namespace Crownspire::Events

namespace Crownspire::Avatars {

/// Grants the secret avatars at their milestones. The save and the scores hear each event first, so they count it.
class SecretAvatarsObserver : public Utils::PersistentSingleton<SecretAvatarsObserver> {
 public:
  static constexpr int AdViewsForAvatar = 500;
  /// A record above this one must be beaten with a continue.
  static constexpr int MinRecordForAvatar = 90;
  static constexpr int Tower1000Plays = 1000;
  static constexpr int Tower10000Plays = 10000;
  /// On one wonder in one day.
  static constexpr int WorkersPurchasesForAvatar = 3;

 private:
  void OnEnable() override;

  void OnVideoAdReward();
  void OnGameStart();
  void OnGameOver(const Events::GameOverEvent& event);
  void OnWorkersUsed(const Events::WonderWorkersUsedEvent& event);

  int bestScoreAtStart_ = 0;
};

}  // namespace Crownspire::Avatars
