/*
 * Follows the game through menu, city and tower, and through restarts that bring in another save,
 * including failed writes and missing assets. SetUp launches, gets the consent popup out of the
 * way and turns the tutorials off, so tests can change scenes at once. Scene changes take several
 * frames, so tests await the new scene or give it time before checking. A Ref turns false when its
 * object is destroyed, which is how tests tell a rebuilt object from one that was kept.
 */
#include "app/managers.h"
#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_data.h"
#include "engine/ui/image.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/field/field.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/legal/legal_manager.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/scenes/bundle_manifest.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/scenes/variant_loader.h"
#include "game/foundation/storage/pref_names.h"
#include "game/support/game_test.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::Utils {
namespace {

const Locations::LocationInfo* City(std::string_view name) {
  return Locations::LocationsList::Shipped().GetByName(name);
}

struct SceneFlow : GameTest {
  void SetUp() override {
    Launch();
    WaitFor("ConsentPopup");
    UI::MainUiSystem::Instance()->ForceHidePopup();
    Legal::LegalManager::Instance()->MarkAskedAboutConsent();
    Saves::SaveSystem::Instance()->GetLastSave()->Tutorials = false;
  }

  void AwaitScene(const std::string& name) {
    WaitUntil(name, [&name] { return Scenes::ActiveName() == name; });
  }

  void EnterCity(std::string_view name) {
    SceneSystem::Instance()->LoadLocation(City(name));
    AwaitScene("Location");
  }
};

TEST_F(SceneFlow, GoesFromTheMenuThroughCityAndTowerAndBack) {
  const Ref<UI::MainUiSystem> ui = UI::MainUiSystem::Instance();
  EnterCity("Megapolis");
  EXPECT_EQ(Locations::Field::Instance()->Location, City("Megapolis"));
  EXPECT_EQ(ui->CurrentScreen(), Enums::MenuScreens::Empty);

  SceneSystem::Instance()->ChangeScene("Tower");
  // The city's picture appears while the old scene is still active, covering the load. It is taken
  // away again once the tower is there.
  WaitUntil("the city's picture",
            [&ui] { return bool(ui->EmptyScreen->GetComponentInChildren<Image>()->GetSprite()); });
  EXPECT_EQ(Scenes::ActiveName(), "Location");
  AwaitScene("Tower");
  EXPECT_FALSE(ui->EmptyScreen->GetComponentInChildren<Image>()->GetSprite());

  // No city is named here: the one entered before the tower is remembered.
  SceneSystem::Instance()->LoadLastLocation();
  AwaitScene("Location");
  SceneSystem::Instance()->ChangeScene("MainMenu");
  AwaitScene("MainMenu");
  EXPECT_EQ(ui->CurrentScreen(), Enums::MenuScreens::Locations);
}

TEST_F(SceneFlow, ARequestDuringALoadIsRefusedButStillChangesTheCity) {
  SceneSystem::Instance()->ChangeScene("Tower");
  // The tower is already loading, so it still opens, yet the current city becomes Egypt. The two
  // effects are separate.
  SceneSystem::Instance()->LoadLocation(City("Egypt"));
  Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), "Tower");
  EXPECT_EQ(DataShareSystem::Instance()->CurrentLocationName(), "Egypt");
}

TEST_F(SceneFlow, TheShownCityIsNotLoadedAgain) {
  EnterCity("Megapolis");
  const Ref<Locations::Field> field = Locations::Field::Instance();
  SceneSystem::Instance()->LoadLocation(City("Megapolis"));
  Wait(1);
  // The field would have been destroyed if the scene had been loaded again.
  EXPECT_TRUE(field);
}

TEST_F(SceneFlow, ARestartFromACityComesBackToTheMenuWithTheOtherSave) {
  EnterCity("Megapolis");
  const std::string thisMonth = PrefNames::MaxReachedTowerTop("Italy", Time::UtcNow());
  // No month is longer than 31 days, so 40 days back falls in an earlier month and gives a
  // different key.
  const std::string earlier = PrefNames::MaxReachedTowerTop("Italy", Time::UtcNow().AddDays(-40));
  const std::string crowns = PrefNames::CrownsByLocation("Future");
  SecurePrefs::SetInt(thisMonth, 7);
  SecurePrefs::SetInt(earlier, 7);
  SecurePrefs::SetInt(PrefNames::GemsSink, 7);
  SecurePrefs::SetFloat(crowns, 7);
  // Every manager that the start switched on must go, or it would carry the old game into the new one.
  std::vector<Ref<Component>> oldManagers{DataShareSystem::Instance(), UI::MainUiSystem::Instance()};
  // The entries are functions that fetch a manager. Called now they give the old ones; called
  // again after the restart they give their successors.
  for (const ManagerTable::Entry take : App::Managers().StartOrder) oldManagers.push_back(take());
  const Ref<Legal::LegalManager> legal = Legal::LegalManager::Instance();
  const Ref<VariantLoader> variants = VariantLoader::Instance();
  Saves::OnlineSaveData other = Saves::SaveSystem::Instance()->PrepareSave();
  // The changed name tells this save from the current one after the restart.
  other.PlayerDisplayName = "Other";

  DataShareSystem::Instance()->ResetGameWithSave(other);
  WaitFor("CloudLoadedPopup");
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  for (const Ref<Component>& manager : oldManagers) EXPECT_FALSE(manager);
  for (const ManagerTable::Entry take : App::Managers().StartOrder) EXPECT_TRUE(take()->Object().IsActiveSelf());
  // These two are meant to outlive the restart, unlike the managers gathered above.
  EXPECT_TRUE(legal);
  EXPECT_TRUE(variants);
  EXPECT_FALSE(SecurePrefs::HasKey(PrefNames::GemsSink));
  EXPECT_FALSE(SecurePrefs::HasKey(crowns));
  EXPECT_EQ(Saves::SaveSystem::Instance()->GetLastSave()->PlayerDisplayName, "Other");
  // Only the current month's record is wiped along with the old game's values; the earlier month's
  // stays.
  EXPECT_FALSE(SecurePrefs::HasKey(thisMonth));
  EXPECT_TRUE(SecurePrefs::HasKey(earlier));
  Tap("CloudLoadedPopup/Ok");
  // Entering a city again shows that the new managers work together, beyond merely existing.
  EnterCity("Megapolis");
}

TEST_F(SceneFlow, ARestartBringsTheOtherSaveEvenWhenOnlyThePreferencesTookIt) {
  // The current save is first written everywhere, so the places that refuse the other one still
  // hold a readable older save. The restart must not pick that.
  Saves::SaveSystem::Instance()->SaveToAllLocation();
  Saves::OnlineSaveData other = Saves::SaveSystem::Instance()->PrepareSave();
  other.PlayerDisplayName = "Other";
  ExpectError("No space left");
  // Returning true makes a write fail. Paths ending in "prefs", such as "secure-prefs", go through
  // and the rest fail.
  Files::SetWriteFault([](const std::string& path, Files::WriteStep) { return !path.ends_with("prefs"); });
  DataShareSystem::Instance()->ResetGameWithSave(other);
  // The fault covers just the writes made inside the call and is lifted before the game goes on.
  Files::SetWriteFault(nullptr);
  WaitFor("CloudLoadedPopup");
  EXPECT_EQ(Saves::SaveSystem::Instance()->GetLastSave()->PlayerDisplayName, "Other");
}

TEST_F(SceneFlow, ASaveThatCannotBeStoredGivesAnErrorAndNoRestart) {
  const Ref<Saves::SaveSystem> saves = Saves::SaveSystem::Instance();
  ExpectError("No space left");
  Files::SetWriteFault([](const std::string&, Files::WriteStep) { return true; });
  DataShareSystem::Instance()->ResetGameWithSave(saves->PrepareSave());
  Files::SetWriteFault(nullptr);
  WaitFor("UnknownErrorPopup");
  // The save system is still the same object, so the failed write has stopped the restart.
  EXPECT_TRUE(saves);
}

TEST_F(SceneFlow, AMissingBundleIsNamedToThePlayer) {
  // There are no sprites for v0, so loading fails and the player is shown the bundle's name.
  ExpectError("Can't load the bundle sprites.v0");
  VariantLoader::Instance()->LoadVariant("v0");
  EXPECT_THAT(Drive::TextsOf(WaitFor("LoadFailureText")), testing::ElementsAre(testing::HasSubstr("sprites.v0")));
  Tap("LoadFailure/Quit");
  EXPECT_TRUE(Application::Get().QuitRequested);
}

TEST_F(SceneFlow, AManifestNamesWhatIsMissing) {
  // Each manifest pairs an entry that exists with one that does not, once among files and once
  // among sprites. The error has to name the absent one.
  for (const char* manifest : {R"({"Files": ["gamedata/Links.json", "lost"], "Sprites": []})",
                               R"({"Files": [], "Sprites": ["ui/logo", "lost"]})"}) {
    EXPECT_THAT([&] { CheckManifest(Json::Parse(manifest)); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("missing lost")));
  }
}

TEST_F(SceneFlow, FlagsAndAvatarsAreReadSoonAfterTheStart) {
  // The pictures are read after the start, so the test gives them a second.
  Wait(1);
  EXPECT_FALSE(ResourceLoader::GetFlag("ZW").Data()->FileBytes.empty());
  EXPECT_FALSE(ResourceLoader::GetAvatar("CommonGuy1", true).Data()->FileBytes.empty());
}

TEST_F(SceneFlow, OnlyALaunchThatFindsTheProtectedValuesChangedReportsIt) {
  // Searches the whole log after a launch, so the run with untouched values has to come first. A
  // log that does not exist counts as no report.
  const auto reportedAtNextLaunch = [this] {
    Launch();
    Quit();
    return Files::Read(Options().DataFolder + "/analytics.jsonl").value_or("").find("cheat:variabled") !=
           std::string::npos;
  };
  // Ends the launch made by SetUp, so the file is not in use when it is changed below.
  Quit();
  EXPECT_FALSE(reportedAtNextLaunch());
  const std::string path = Options().DataFolder + "/secure-prefs";
  std::string bytes = Files::Unseal(Files::Read(path).value()).value();
  // One bit of the contents is flipped and the file is sealed again. The seal therefore still
  // holds, and the change has to be noticed from the values themselves.
  bytes.back() ^= 1;
  Files::Write(path, Files::Seal(bytes));
  EXPECT_TRUE(reportedAtNextLaunch());
}

}  // namespace
}  // namespace Crownspire::Utils
