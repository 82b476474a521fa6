/*
 * Loads the general tuning values and gives the game shared access to them. Get goes through
 * ResourceLoader, which parses the asset on first use and keeps the result, so the reference stays
 * valid for the run.
 */
#include "game/foundation/resources/other_settings.h"

#include "engine/locale/localization.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Utils {

std::string OtherSettings::DefaultDisplayName() const {
  // The setting holds a term and not a text, so each call gives the name in the language of that
  // moment.
  return Localization::Get(DefaultDisplayNameTerm);
}

const OtherSettings& OtherSettings::Get() {
  // Needs no null check, because GetData throws a JsonError when the asset is missing or
  // malformed.
  return *ResourceLoader::GetData<OtherSettings>("OtherSettings");
}

OtherSettings OtherSettings::FromJson(const Json& json) {
  OtherSettings settings;
  // Passing the field's present value to Or makes the struct's initialisers the defaults: without
  // "RateIntervalHours" in the asset it stays 168. A field that isn't read here ignores the asset.
  const auto read = [&json](std::string_view name, auto& field) { field = json[name].Or(field); };
  read("ForceUpgradeCost", settings.ForceUpgradeCost);
  // With the default 2*x+1 the first free wonder comes at 3 crowns and the second at 5.
  read("WondersPrestigeLevels", settings.WondersPrestigeLevels);
  read("GemsByFacebookLogin", settings.GemsByFacebookLogin);
  read("PrestigeForWondersUnlock", settings.PrestigeForWondersUnlock);
  read("PrestigeForRating", settings.PrestigeForRating);
  read("TowerVideoIntervalSec", settings.TowerVideoIntervalSec);
  read("PrestigeForVideoAds", settings.PrestigeForVideoAds);
  read("X2VideoBoosterHours", settings.X2VideoBoosterHours);
  read("TowerVideoGemsReward", settings.TowerVideoGemsReward);
  read("DontWaitGemsLimit", settings.DontWaitGemsLimit);
  read("FirstTimeRateHours", settings.FirstTimeRateHours);
  read("FirstTimeRatePrestige", settings.FirstTimeRatePrestige);
  read("RateIntervalHours", settings.RateIntervalHours);
  read("DisplayNameMaxLength", settings.DisplayNameMaxLength);
  read("DefaultDisplayNameTerm", settings.DefaultDisplayNameTerm);
  read("DefaultAvatar", settings.DefaultAvatar);
  read("DefaultFbAvatar", settings.DefaultFbAvatar);
  read("IosAppUrl", settings.IosAppUrl);
  read("AndroidAppUrl", settings.AndroidAppUrl);
  read("CoinsByTowerGame", settings.CoinsByTowerGame);
  read("AverageTowerGameTimeSec", settings.AverageTowerGameTimeSec);
  return settings;
}

}  // namespace Crownspire::Utils
