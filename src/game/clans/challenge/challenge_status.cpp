/*
 * Works out from a clan, its members and the server's time whether the day's target is reached and
 * how long the player must still wait.
 */
#include "game/clans/challenge/challenge_status.h"

#include "game/clans/clan_settings.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/time_helper.h"

namespace Crownspire::Clans {

ChallengeStatus::ChallengeStatus(const ClanInfo& clan, const ClanUsers& users, const std::string& playerId,
                                 DateTime serverTime) {
  const ClanSettings& settings = ClanSettings::Get();
  for (const ClanUser& user : users) {
    Sum += user.TowerValue;
    if (user.Id == playerId) LastTry = user.TowerChallengeTime();
  }
  const bool completedToday = clan.ChallengeUpdated() >= serverTime.Date();
  // Reaching the target has already moved the index on, so today's target is the one before: with
  // the index now at 5, it is TargetAt(4).
  Target = settings.TargetAt(completedToday ? clan.ChallengeIndex() - 1 : clan.ChallengeIndex());
  Complete = completedToday || Sum >= Target;
  if (!LastTry) return;

  const double left = settings.TimeBetweenChallengeTries - (serverTime - *LastTry).TotalSeconds();
  // A skip counts only if it is later than the last try, so the next try starts a new wait.
  const bool skipped = Utils::TimeHelper::GetDate(Utils::PrefNames::ChallengeDontWaitUse, DateTime()) > *LastTry;
  if (left >= 0 && !skipped) WaitSeconds = left;
}

}  // namespace Crownspire::Clans
