/*
 * Reads from the game's asset bundle by path, and checks which language is picked from the
 * environment and how terms without a text are shown. The language cases change the environment of
 * the whole test process.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/log.h"
#include "engine/assets/asset_bundle.h"
#include "engine/locale/localization.h"

namespace Crownspire {
namespace {

TEST(AssetBundle, ReadsOnlyItsOwnFiles) {
  EXPECT_FALSE(AssetBundle::Load("no-such-bundle").Bundle());
  const std::optional<AssetBundle> bundle = AssetBundle::Open("gamedata");
  ASSERT_TRUE(bundle);
  // A leading slash is accepted, but neither a folder nor a path that climbs out of the bundle can
  // be read.
  EXPECT_TRUE(bundle->Read("/Locations/Catalog.json"));
  EXPECT_FALSE(bundle->Read("Locations"));
  EXPECT_FALSE(bundle->Read("../text/en.json"));
  EXPECT_EQ(bundle->List("Defaults").at(0), "Defaults/EgyptDefault.json");
}

TEST(Localization, TakesTheNearestLanguageOfTheDesktop) {
  // Both variables outrank LANG and would hide the cases below if the desktop had set them.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // A region without a text of its own goes to a related one, and the C locale to English. In the
  // last case the wish list skips Dutch for French.
  const struct {
    const char* Wishes;
    const char* Locale;
    const char* Language;
  } cases[] = {{"", "de_AT.UTF-8", "de"}, {"", "pt_BR.UTF-8", "pt-BR"}, {"", "pt_PT", "pt-PT"},  {"", "zh_HK", "zh-TW"},
               {"", "zh_CN", "zh-CN"},    {"", "C.UTF-8", "en"},        {"nl:fr", "nl_BE", "fr"}};
  for (const auto& [wishes, locale, language] : cases) {
    setenv("LANGUAGE", wishes, 1);
    setenv("LANG", locale, 1);
    EXPECT_EQ(Localization::SystemLanguage(), language) << locale;
  }
}

TEST(Localization, AnUnknownTermIsShownAndReportedOnce) {
  int errors = 0;
  const Log::Listener listener([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
  EXPECT_EQ(Localization::Get("no.such {1} {0}"), "no.such {1} {0}");
  // The inserted "{0}" is not filled again. This is the second use of the same term, yet one error
  // is counted.
  EXPECT_EQ(Localization::Format("no.such {1} {0}", 7, "{0}"), "no.such {0} 7");
  EXPECT_EQ(errors, 1);
  Localization::Close();
}

}  // namespace
}  // namespace Crownspire
