/*
 * Turns clan numbers into display text, reading the member limit and the challenge bonuses from
 * the clan settings at the time of the call.
 */
#include "game/clans/widgets/clan_texts.h"
#include <fmt/core.h>
#include "base/number_format.h"
#include "game/clans/clan_settings.h"

namespace Crownspire::Clans::Ui {

std::string MemberCountText(std::int64_t members) {
  return fmt::format("{}/{}", members, ClanSettings::Get().MaxUsersInClan);
}

std::string BonusText(int challengeIndex) {
  return Utils::NumberFormat::ToFormattedString(ClanSettings::Get().BonusAt(challengeIndex), '.', 2) + "x";
}

}  // namespace Crownspire::Clans::Ui
