#pragma once

#include <string>

#include "base/formula.h"
#include "game/foundation/enums.h"

namespace Crownspire::Store {

/// One amount in one currency.
struct Price {
  /// The amount in decimal digits.
  std::string Count;
  Enums::Currency Currency = Enums::Currency::Coins;

  Price Clone() const { return *this; }
  /// The amount as a number. Throws `std::invalid_argument` when it is none.
  double Amount() const;

  static Price FromJson(const Json& json);
};

/// What the paid actions cost.
struct ActionsCost {
  Price Undo;
  Price Continue;
  Price X2Booster;
  Price MoneyRainBooster;
  /// The hours of income that a money rain pays.
  int HoursCount = 0;
  /// The gems for a wonder's level from the workers, by how many were bought for it today, counted from 1.
  Utils::Formula WondersGemPrice{"x"};

  static ActionsCost FromJson(const Json& json);
};

}  // namespace Crownspire::Store
