/*
 * Decides at each game over whether to give a tip, from a countdown of games and the time of the
 * last tip, both kept in the preferences.
 */
#include "game/tower/settings/game_over_tips.h"

#include "base/json.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/time_helper.h"

namespace Crownspire::Tower {

std::string GameOverTips::TakeTip(bool allowed) const {
  using namespace Utils;
  const int gamesLeft = Prefs::GetInt(PrefNames::GamesToNextTip);
  const DateTime now = Time::UtcNow();
  const double secondsSince = (now - TimeHelper::GetDate(PrefNames::LastTipShow, DateTime())).TotalSeconds();
  // After a tip the countdown is 5 by default, so five game overs pass without one and the sixth
  // finds 0. The time limit is compared in seconds, so 300 means five minutes.
  const bool due = gamesLeft <= 0 || secondsSince >= ShowEveryMSeconds;
  if (!allowed || !due || Tips.empty()) {
    // Counts on below zero, so a tip that is due but not allowed stays due.
    Prefs::SetInt(PrefNames::GamesToNextTip, gamesLeft - 1);
    return {};
  }
  Prefs::SetInt(PrefNames::GamesToNextTip, ShowEveryNGames);
  TimeHelper::SetDate(PrefNames::LastTipShow, now);
  return Tips[Random::Range(0, static_cast<int>(Tips.size()))];
}

GameOverTips GameOverTips::FromJson(const Json& json) {
  GameOverTips tips;
  tips.ShowEveryNGames = json["ShowEveryNGames"].Or(tips.ShowEveryNGames);
  tips.ShowEveryMSeconds = json["ShowEveryMSeconds"].Or(tips.ShowEveryMSeconds);
  tips.Tips = json["Tips"].AsList<std::string>();
  return tips;
}

}  // namespace Crownspire::Tower
