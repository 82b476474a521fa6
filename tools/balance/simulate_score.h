#pragma once

namespace Crownspire::Simulation {

/// The purse of the simulated city.
struct SimulateScore {
  double Coins = 0;
  /// All coins ever earned.
  double Capital = 0;

  void AddCoins(double value);
  void RemoveCoins(double value);
  /// The capital's digits less one, with its first four digits as the fraction: 12345 gives 4.1234.
  float GetCrowns() const;
};

}  // namespace Crownspire::Simulation
