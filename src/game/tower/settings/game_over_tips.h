#pragma once

#include <string>
#include <vector>

namespace Crownspire {
class Json;
}

namespace Crownspire::Tower {

/// The advice that the game-over screen gives now and then.
struct GameOverTips {
  int ShowEveryNGames = 5;
  /// After this long a tip is due, however few games were played.
  int ShowEveryMSeconds = 300;
  /// Terms.
  std::vector<std::string> Tips;

  /// Counts one game over, and gives the term of its tip; empty when none is due or none is `allowed`.
  std::string TakeTip(bool allowed) const;

  static GameOverTips FromJson(const Json& json);
};

}  // namespace Crownspire::Tower
