#pragma once

#include <optional>
#include <string>

#include "base/number_format.h"

namespace Crownspire::UI {

/// An amount of coins as the city screen writes it: without decimals, and shortened when it is large.
inline std::string CoinText(double coins) {
  return Utils::NumberFormat::ToFormattedString(coins, '.', 0);
}

/// `CoinText` for a label that is refreshed in every frame: the text is made again only when the amount changes.
class CoinTextCache {
 public:
  const std::string& operator()(double coins) {
    if (!text_ || coins != coins_) {
      coins_ = coins;
      text_ = CoinText(coins);
    }
    return *text_;
  }

 private:
  double coins_ = 0;
  std::optional<std::string> text_;
};

}  // namespace Crownspire::UI
