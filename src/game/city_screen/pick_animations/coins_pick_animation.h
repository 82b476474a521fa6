#pragma once

#include "game/city_screen/pick_animations/icon_flights.h"

namespace Crownspire::Events {
struct ClickBonusUsedEvent;
struct PassiveIncomeEvent;
}  // namespace Crownspire::Events

namespace Crownspire::UI {

/// Flies a handful of coins into the balance whenever the player picks some by hand.
class CoinsPickAnimation : public Component {
 public:
  /// For each spot and frame.
  static constexpr int MaxCoins = 5;

  explicit CoinsPickAnimation(GameObject& targetPos) : flights_(targetPos) {}

 private:
  struct Spot {
    Vec2 Position;
    int Coins = 0;
  };

  void OnEnable() override;
  void Update() override;
  void OnPassiveIncome(const Events::PassiveIncomeEvent& event);
  void OnClickBonusUsed(const Events::ClickBonusUsedEvent& event);
  void AddPayment(Vec2 position, double amount);

  IconFlights flights_;
  std::vector<Spot> coins_;
};

}  // namespace Crownspire::UI
