#pragma once

#include <string>

#include "game/foundation/formula/number_format.h"

namespace Crownspire::UI {

/// An amount of coins as the city screen writes it: without decimals, and shortened when it is large.
inline std::string CoinText(double coins) {
  return Utils::NumberFormat::ToFormattedString(coins, '.', 0);
}

}  // namespace Crownspire::UI
