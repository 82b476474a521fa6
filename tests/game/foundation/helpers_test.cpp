/*
 * Checks small helpers one by one: time texts, stored dates and values, asset loading, the choice
 * of sprite variants, fades, picture fitting and a digest. The tests are independent of each
 * other; those that need an engine create their own Runtime, and ending one Runtime and starting
 * another stands for restarting the game.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <tuple>
#include <utility>

#include "engine/prefs/prefs.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_data.h"
#include "engine/render/textures.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/foundation/platform/device_info.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/scenes/variant_loader.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/storage/simple_storage.h"
#include "game/foundation/time_helper.h"
#include "game/foundation/tween_helper.h"
#include "game/foundation/views/fit_to_size.h"

namespace Crownspire::Utils {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TimeHelper, CountdownTexts) {
  // 3725 is 3600 + 2 * 60 + 5. Without the days flag hours run past 24, so 360000 seconds give 100
  // hours; with it, 90061 splits into 86400 + 3600 + 60 + 1.
  EXPECT_EQ(TimeHelper::FormatTime(3725), "01:02:05");
  EXPECT_EQ(TimeHelper::FormatTime(360000), "100:00:00");
  EXPECT_EQ(TimeHelper::FormatTime(90061, true), "01d:01h:01m:01s");
  EXPECT_EQ(TimeHelper::FormatTime(-5), "00:00:-5");
  // Seconds are rounded before they are split, with halves going to the even number: 59.5 and 60.5
  // both become 60, which carries into the minutes.
  EXPECT_EQ(TimeHelper::FormatTime(59.5), "00:01:00");
  EXPECT_EQ(TimeHelper::FormatTime(60.5), "00:01:00");
  EXPECT_EQ(TimeHelper::FormatTime(std::nan("")), "00:00:00");
}

TEST(TimeHelper, StoredDatesComeBackToTheMillisecond) {
  const DateTime fallback{42};
  EXPECT_EQ(TimeHelper::GetDate("never", fallback), fallback);
  TimeHelper::SetDate("date", *DateTime::Parse("2026-03-01T09:30:00.1236Z"));
  // 123.6 milliseconds are rounded to 124, not cut to 123.
  EXPECT_EQ(TimeHelper::GetDate("date", fallback).ToString(), "2026-03-01T09:30:00.1240000Z");
  // A default DateTime reads back as if nothing were stored.
  TimeHelper::SetDate("date", DateTime{});
  EXPECT_EQ(TimeHelper::GetDate("date", fallback), fallback);
}

TEST(PrefNames, DatesInKeysHaveNoLeadingZeros) {
  const DateTime day = DateTime::FromCivil({2019, 3, 7});
  // This key holds month and year, so it changes monthly; the one below holds day, month and year
  // and changes daily.
  EXPECT_EQ(PrefNames::MaxSendedTowerTop("Italy", day), "MaxSendedTowerTop_Italy_3_2019");
  EXPECT_EQ(PrefNames::WorkerWonderBuys("Sphinx", day), "Sphinx_7.3.2019");
}

TEST(SimpleStorage, TheFirstReadHoldsForTheRunAndOnlySavedValuesOutliveIt) {
  const DateTime date = DateTime::FromCivil({2026, 5, 4});
  {
    Runtime runtime;
    EXPECT_TRUE(SimpleStorage::GetBool("kw-unset", true));
    // The first read keeps its default for the rest of the run, so the second default is ignored.
    // The kept value is a bool, which is why reading it as an int throws.
    EXPECT_TRUE(SimpleStorage::GetBool("kw-unset", false));
    EXPECT_THROW(SimpleStorage::GetInt("kw-unset"), std::bad_any_cast);
    EXPECT_EQ(SimpleStorage::GetDateTime("kw-date"), std::nullopt);
    SimpleStorage::SaveDateTime("kw-date", date);
  }
  Runtime runtime;
  // The default was kept in memory but not saved, so a new run takes the new default.
  EXPECT_FALSE(SimpleStorage::GetBool("kw-unset", false));
  EXPECT_EQ(SimpleStorage::GetDateTime("kw-date"), date);
  Prefs::SetInt("kw-two", 2);
  // A stored 2 counts as false, and the default does not apply because the key exists.
  EXPECT_FALSE(SimpleStorage::GetBool("kw-two", true));
  Prefs::SetString("kw-words", "soon");
  EXPECT_THROW(SimpleStorage::GetDateTime("kw-words"), std::invalid_argument);
}

TEST(ResourceLoader, AnAssetIsReadOnceAndABadOneIsNamedWithItsField) {
  Runtime runtime;
  // Equal addresses show that the second call returns the same object instead of reading the asset
  // again.
  EXPECT_EQ(&OtherSettings::Get(), &OtherSettings::Get());
  EXPECT_THAT([] { ResourceLoader::GetData<OtherSettings>("Nowhere"); },
              ThrowsMessage<JsonError>(HasSubstr("Nowhere is missing")));
  ResourceLoader::OverrideData("Broken", Json::Object({{"PrestigeForRating", "three"}}));
  EXPECT_THAT([] { ResourceLoader::GetData<OtherSettings>("Broken"); },
              ThrowsMessage<JsonError>(HasSubstr("Broken: PrestigeForRating")));
}

TEST(VariantLoader, TheLargerSideOfTheScreenPicksTheVariant) {
  // The pairs sit on either side of the limits, in both orientations: 854 still takes v25 and 855
  // takes v50; 2000 still takes v50 and 2001 takes v100.
  const std::pair<Vec2, const char*> cases[] = {
      {{854, 480}, "v25"}, {{480, 855}, "v50"}, {{2000, 1200}, "v50"}, {{1080, 2001}, "v100"}};
  for (const auto& [screen, variant] : cases) EXPECT_EQ(VariantLoader::GetSuitableVariant(screen), variant);
}

TEST(VariantLoader, APictureTheDriverCantTakeWholeComesFromASmallerVariant) {
  // The limit is shared by the whole process, so it is put back at the end for the tests that
  // follow.
  const int driverLimit = Textures::LargestSide();
  // The largest set's blocks are 717x5736, the next set's 512x4096, the smallest set's 256x2048.
  const std::tuple<const char*, int, std::pair<int, int>> cases[] = {{VariantLoader::V100, 4096, {512, 4096}},
                                                                     {VariantLoader::V100, 2048, {256, 2048}}};
  for (const auto& [variant, limit, texture] : cases) {
    // Read afresh, with nothing loaded yet.
    VariantLoader::UseSprites(VariantLoader::V25);
    VariantLoader::UseSprites(variant);
    Textures::SetLargestSide(limit);
    // The huge argument leaves the driver's limit to decide. A height of 5736 exceeds 4096, so the
    // next set is used; under 2048 that set's 4096 is too tall as well, which leaves 256x2048.
    const TextureRegion* region = Sprite::Named("tower/megapolis/blocks").Data()->RegionFor(1e9f);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(std::pair(region->Page->Width, region->Page->Height), texture) << variant << " under " << limit;
  }
  Textures::SetLargestSide(driverLimit);
}

TEST(TweenHelper, FadesRunTheWholeWayAndLeaveAnInactivePanelAlone) {
  Runtime runtime;
  auto& panel = GameObject::Create("Panel").AddComponent<CanvasGroup>();
  panel.Alpha = 0.5f;
  TweenHelper::FadeIn(panel);
  runtime.Step();
  // Starting at 0.5, the panel is almost clear after one frame: the fade begins from zero, not
  // from the current alpha.
  EXPECT_LT(panel.Alpha, 0.1f);
  for (int frame = 0; frame < 20; ++frame) runtime.Step();
  EXPECT_EQ(panel.Alpha, 1);

  // Complete jumps to the end of the fade, where the flag makes it switch the panel off. A further
  // fade on the inactive panel does not start.
  TweenHelper::FadeOut(panel, true).Complete();
  EXPECT_EQ(panel.Alpha, 0);
  EXPECT_FALSE(panel.Object().IsActiveSelf());
  EXPECT_FALSE(TweenHelper::FadeOut(panel, true).IsActive());
}

TEST(FitToSize, KeepsThePicturesShape) {
  Runtime runtime;
  GameObject& object = GameObject::Create("Picture");
  object.AddComponent<Image>();
  auto& fit = object.AddComponent<FitToSize>(Vec2{200, 120});
  // The scale is the smaller of 200/width and 120/height: 100x50 grows by 2, 50x100 by 1.2 and
  // 40x30 by 4, so small pictures are enlarged too.
  const std::tuple<int, int, Vec2> cases[] = {{100, 50, {200, 100}}, {50, 100, {60, 120}}, {40, 30, {160, 120}}};
  for (const auto& [width, height, size] : cases) {
    fit.SetSprite(Sprite::FromBitmap({width, height, std::vector<std::uint8_t>(4 * width * height)}));
    EXPECT_NEAR((object.Transform().Size() - size).Length(), 0, 1e-3) << width << " x " << height;
  }
}

TEST(DeviceInfo, TheDigestIsUpperCaseHexadecimal) {
  // The comparison is exact, so a digest in lower-case letters would fail.
  EXPECT_EQ(DeviceInfo::Md5Sum(""), "D41D8CD98F00B204E9800998ECF8427E");
}

}  // namespace
}  // namespace Crownspire::Utils
