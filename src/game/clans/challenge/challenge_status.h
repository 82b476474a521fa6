#pragma once

#include <cstdint>
#include <optional>

#include "game/clans/clan_records.h"

namespace Crownspire::Clans {

/// Where a clan's tower challenge of the day stands, and whether the player may try it now.
struct ChallengeStatus {
  ChallengeStatus(const ClanInfo& clan, const ClanUsers& users, const std::string& playerId, DateTime serverTime);

  /// The members' towers together.
  std::int64_t Sum = 0;
  /// Today's, also after reaching it has raised the level.
  int Target = 0;
  bool Complete = false;
  /// None when the player isn't among the members.
  std::optional<DateTime> LastTry;
  /// What is left of the wait after the last try; none when it is over or was skipped.
  std::optional<double> WaitSeconds;

  bool IsReady() const { return !Complete && LastTry && !WaitSeconds; }
};

}  // namespace Crownspire::Clans
