/*
 * Loads the clan tuning and reads it from JSON over the defaults that the struct declares.
 */
#include "game/clans/clan_settings.h"

#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Clans {

// The reference is to the loader's own data, so callers read current values by calling this again
// instead of keeping copies.
const ClanSettings& ClanSettings::Get() {
  return *Utils::ResourceLoader::GetData<ClanSettings>("ClanSettings");
}

ClanSettings ClanSettings::FromJson(const Json& json) {
  ClanSettings settings;
  // The field's present value is the fallback: without a "MaxUsersInClan" entry the limit stays
  // 25. The parameter is generic so that integers and formulas share one reader. The strings are
  // the asset's keys, so renaming a field must leave its string alone.
  const auto read = [&json](std::string_view name, auto& field) { field = json[name].Or(field); };
  read("MinPrestigeForClans", settings.MinPrestigeForClans);
  read("MaxUsersInClan", settings.MaxUsersInClan);
  read("ClanCreationGemsPrice", settings.ClanCreationGemsPrice);
  read("DontWaitChallengePrice", settings.DontWaitChallengePrice);
  read("TimeBetweenChallengeTries", settings.TimeBetweenChallengeTries);
  read("RandomClansSearchCount", settings.RandomClansSearchCount);
  read("NameMinLenght", settings.NameMinLenght);
  read("NameMaxLength", settings.NameMaxLength);
  read("MottoMinLength", settings.MottoMinLength);
  read("MottoMaxLength", settings.MottoMaxLength);
  read("MessageHistoryLoad", settings.MessageHistoryLoad);
  read("MessageOnScreenLimit", settings.MessageOnScreenLimit);
  read("MessageMaxLength", settings.MessageMaxLength);
  read("TargetTowerHeight", settings.TargetTowerHeight);
  read("ClanModifier", settings.ClanModifier);
  return settings;
}

}  // namespace Crownspire::Clans
