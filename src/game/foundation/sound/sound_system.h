/*
 * Offers two sounds to other code and keeps the event handlers private, since they are reached
 * through the subscriptions made in OnEnable. The class has no data members of its own.
 */
#pragma once

#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Events {
// Declarations are enough, as the handlers take their events by reference.
struct BlockHitEvent;
struct CoinsChanged;
struct GameOverEvent;
struct PassiveIncomeEvent;
struct PopupShowEvent;
}  // namespace Crownspire::Events

namespace Crownspire::Sound {

struct SoundsList;

/// Plays the short effects: two on request, the rest in answer to events.
class SoundSystem final : public Utils::PersistentSingleton<SoundSystem> {
 public:
  void PlayClickSound();
  void PlayShakeSound();

 private:
  void OnCreated() override;
  void OnEnable() override;

  void OnCoinsChanged(const Events::CoinsChanged& event);
  void OnBlockHit(const Events::BlockHitEvent& event);
  void OnGameOver(const Events::GameOverEvent& event);
  // Takes no event because two different types lead here.
  void OnGemsEarned();
  void OnPassiveIncome(const Events::PassiveIncomeEvent& event);
  void OnPopupShow(const Events::PopupShowEvent& event);
  void PlayPerfectHitSound(int streakCount);
};

}  // namespace Crownspire::Sound
