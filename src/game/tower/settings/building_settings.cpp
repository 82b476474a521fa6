/*
 * Turns a city's JSON into BuildingSettings: it starts from the struct's defaults and overwrites
 * what the JSON gives, so a city can leave out whatever suits it.
 */
#include "game/tower/settings/building_settings.h"

#include "base/json.h"
#include "game/foundation/enum_names.h"

namespace Crownspire::Tower {
namespace {

/// The curves that suit a sweep back and forth.
constexpr Enums::Member SweepEases[] = {{Ease::Linear, "Linear"},
                                        {Ease::InOutSine, "InOutSine"},
                                        {Ease::InOutQuad, "InOutQuad"},
                                        {Ease::InOutCubic, "InOutCubic"}};

}  // namespace

BuildingSettings BuildingSettings::FromJson(const Json& json) {
  BuildingSettings settings;
  // Falls back to the value already in the field, which is the default from the header, so that
  // default is written in one place.
  const auto read = [&json](const char* name, auto& field) { field = json[name].Or(field); };
  // The size is replaced as a whole: once it is given, a single axis has no default to fall back
  // on.
  if (const Json size = json["StartSize"]; !size.IsNull()) {
    settings.StartSize = {size["x"].AsFloat(), size["y"].AsFloat(), size["z"].AsFloat()};
  }
  // Names are looked up in SweepEases alone, so other curves of the engine aren't accepted here.
  if (const Json ease = json["MovingEaseType"]; !ease.IsNull()) {
    settings.MovingEaseType = static_cast<Ease>(Enums::ValueIn(SweepEases, ease));
  }
  read("GroundHeight", settings.GroundHeight);
  read("MinBlockSize", settings.MinBlockSize);
  read("PerfectDelta", settings.PerfectDelta);
  read("GoodDelta", settings.GoodDelta);
  read("StartBlockSpeed", settings.StartBlockSpeed);
  read("SpeedPerBlock", settings.SpeedPerBlock);
  read("SpeedPerStreak", settings.SpeedPerStreak);
  read("AnimationDelta", settings.AnimationDelta);
  read("ExtendBlockAfterStreak", settings.ExtendBlockAfterStreak);
  read("ExtendSize", settings.ExtendSize);
  read("CheckpointEvery", settings.CheckpointEvery);
  read("NormalHitCoins", settings.NormalHitCoins);
  read("GoodHitCoins", settings.GoodHitCoins);
  read("PerfectHitCoins", settings.PerfectHitCoins);
  // Runs after the reads, so it tests the final value: the default of 5 passes, while a given 0 or
  // -1 fails under its own key.
  if (settings.CheckpointEvery < 1) json["CheckpointEvery"].Fail("must be at least 1");
  return settings;
}

}  // namespace Crownspire::Tower
