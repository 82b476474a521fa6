/*
 * Keeps the purse's coins apart from its lifetime earnings, from which the crowns are read.
 */
#include "balance/simulate_score.h"

#include <cmath>
#include <string>

#include "base/number_format.h"
#include "base/numbers.h"

namespace Crownspire::Simulation {

using Utils::NumberFormat::ClampToMax;

void SimulateScore::AddCoins(double value) {
  const double amount = ClampToMax(value);
  Coins = ClampToMax(Coins + amount);
  // Only gains count here; a negative amount lowers Coins alone.
  if (amount > 0) Capital = ClampToMax(Capital + amount);
}

void SimulateScore::RemoveCoins(double value) {
  Coins -= ClampToMax(value);
}

float SimulateScore::GetCrowns() const {
  const std::string digits = ToFixed(Capital, 0);
  const std::string leading = digits.substr(0, 4);
  // Dividing by the number of digits taken suits short capitals too: 950 gives 0.95 + 2, and 0
  // gives 0.
  const auto fraction = static_cast<float>(ParseInt(leading).value_or(0) / std::pow(10.0, leading.size()));
  return fraction + static_cast<float>(digits.size() - 1);
}

}  // namespace Crownspire::Simulation
