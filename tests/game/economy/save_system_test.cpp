/*
 * Plays games, closes them, damages or blocks what lies on disk, and checks which game comes back
 * and what the player is told. A game is kept in two stores, the sealed file at GetSavePath and an
 * entry in SecurePrefs, and each can have a generation before the present one. Differing gem
 * counts show which copy was loaded. Files are damaged by hand while the game is closed, so a
 * typical case runs Start, Quit, change, Launch. Failed writes come from one hook in Files that
 * all code shares, so a test that reuses the disk has to clear it first.
 */
#include <filesystem>

#include "engine/iso/iso_object.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/user_folders.h"
#include "game/economy/economy_test.h"
#include "game/economy/field/field.h"
#include "game/economy/field/field_editor.h"
#include "game/economy/find_by_name.h"
#include "game/economy/saves/save_stores.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/achievements/achievement_system.h"

namespace Crownspire {
namespace {

using namespace Locations;
using Drive::SaveRecipe;
using Saves::OnlineSaveData;

class SaveSystemTest : public EconomyTest {
 protected:
  // The hook is set through a static call and would outlive the test, so an empty function is put
  // back even when an assertion ends the test early.
  ~SaveSystemTest() override { Files::SetWriteFault({}); }

  void Restart() {
    Quit();
    Launch();
  }

  // An empty path makes the given step fail for every file, while a path limits the failure to
  // that one file. The lambda copies both arguments because it is called long after this function
  // has returned.
  static void FailWrites(std::string failedPath, Files::WriteStep failedStep) {
    Files::SetWriteFault([=](const std::string& path, Files::WriteStep step) {
      return (failedPath.empty() || path == failedPath) && step == failedStep;
    });
  }

  /// Does something to the stores while the game is closed.
  void WithStoresClosed(const std::function<void()>& change) {
    // The order matters: the game must have let go of the stores before they are opened here, the
    // folders come before the preferences, and closing runs the other way round. A change to
    // SecurePrefs has to be flushed inside the callback.
    Quit();
    UserFolders::Open(Options().DataFolder);
    PrefFiles::Open();
    change();
    PrefFiles::Close();
    UserFolders::Close();
  }

  // Asks the running game for a fresh save instead of reading the disk. A city is listed once for
  // each matching record, so ElementsAre with one name also rules out a duplicate within that
  // city.
  static std::vector<std::string> CitiesThatHold(std::string_view building) {
    std::vector<std::string> cities;
    for (const auto& city : Saver().PrepareSave().Locations) {
      for (const auto& record : city.UserBuildings) {
        if (record.Name == building) cities.push_back(city.Name);
      }
    }
    return cities;
  }
};

// Brings many kinds of state into one game: a moved wonder, a renamed city, running upgrades with
// and without double speed, boosters and an improvement. Comparing the whole dump as text covers
// every saved field at once, so a new field is covered too as soon as it is dumped.
TEST_F(SaveSystemTest, APlayedGameSurvivesARestartUnchanged) {
  Start(SaveRecipe::Rich(), "Egypt");
  FieldEditor::Instance()->StartMove(&Wonder("BigBen"), true);
  FieldEditor::Instance()->CompleteMove(false);
  Field::Instance()->UserDisplayName = "Sandy";
  Upgrade("Pyramid").StartUpgrade(100);
  Upgrade("Pyramid").GiveX2Speed();
  Upgrade("Stonehenge").StartUpgrade(1);
  Score().ActivateX2Booster(3600, false);
  Score().ActivateTowerBonus("Italy", 2.5f, 600);
  Utils::TriggerEvent(Events::ImprovementActivateEvent{&City("Egypt").Improvements->Improvements[3], &City("Egypt")});
  Wait(10);
  // Without coins waiting in the pool, the comparison below would say nothing about whether the
  // pool survives.
  ASSERT_GT(Income("Pottery").CoinsPool, 0);
  const std::string before = Saver().PrepareSave().ToJson().Dump(1);
  const double cps = Income("Bazaar").Cps();

  Restart();
  EXPECT_EQ(Saver().PrepareSave().ToJson().Dump(1), before);
  EXPECT_EQ(Income("Bazaar").Cps(), cps);
  EXPECT_THAT(CitiesThatHold("BigBen"), testing::ElementsAre("Egypt"));
  EXPECT_THAT(CitiesThatHold("Stonehenge"), testing::ElementsAre("Megapolis"));
  EXPECT_TRUE(Upgrade("Stonehenge").UpgradeInProgress);
  EXPECT_EQ(Save().FindLocation("Egypt")->UserDisplayName, "Sandy");
  // Octal 0600 lets the owner read and write and gives nobody else access.
  EXPECT_EQ(std::filesystem::status(Saves::GetSavePath()).permissions(), std::filesystem::perms(0600));
}

TEST_F(SaveSystemTest, ALiftedBuildingIsSavedWhereItStood) {
  Start(SaveRecipe::Rich());
  const Saves::UserBuildingSaveData before = Building("Bank").ToSaveData();
  FieldEditor::Instance()->StartMove(&Building("Bank"));
  // The building is dragged to another place while its move is still open. The save must hold the
  // record taken before the lift, or quitting in the middle of a drag would leave the building at
  // a spot nobody confirmed.
  Building("Bank").IsoObject().SetPosition(FieldEditor::BuildingStartPos);
  Saver().SaveOnlyToFile();
  const OnlineSaveData stored = Saves::TryLoadFromTextFile(Saves::GetSavePath()).value();
  EXPECT_THAT(stored.Locations[0].UserBuildings, testing::Contains(before));
}

// Each damage meets a file of a game with 42 gems, so getting 42 back means that the copy in the
// preferences was read. The damaged bytes must lie unchanged beside it under ".bad".
TEST_F(SaveSystemTest, ADamagedFileIsSetAsideAndThePreferenceCopyServes) {
  ExpectError("The save file");
  const std::function<std::string(std::string)> damages[] = {
      [](std::string) { return ""; }, [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
      [](std::string) { return "{}"; },
      [](std::string bytes) {
        // Still well-formed in either form: only the checksum can tell.
        bytes[bytes.find("Tester")] ^= 1;
        return bytes;
      }};
  for (const auto& damage : damages) {
    Start({.Gems = 42});
    const std::string path = Saves::GetSavePath();
    Quit();
    const std::string damaged = damage(Files::Read(path).value());
    Files::Write(path, damaged);
    Launch();
    EXPECT_EQ(Score().Gems(), 42);
    EXPECT_EQ(Save().PlayerDisplayName, "Tester");
    EXPECT_EQ(Files::Read(path + ".bad"), damaged);
    Play("wait-for SaveRolledBackPopup/Message");
    // A leftover from this round could satisfy the ".bad" check of the next one.
    Files::Remove(path + ".bad");
  }

  // A file that is gone while its generation before is there was lost too.
  Start({.Gems = 42});
  // A second write is what gives the file a generation before, which is how a lost file can be
  // told from a game that never had one.
  Saver().SaveToAllLocation();
  Quit();
  Files::Remove(Options().DataFolder + "/file.sv");
  Launch();
  EXPECT_EQ(Score().Gems(), 42);
  Play("wait-for SaveRolledBackPopup/Message");
}

// Both rounds store the same 43 gems in both places, so the content can't tell the copies apart.
// What differs is whether the file was written once more after the preferences: if so, the copy
// that serves may lack recent play and the warning is due, otherwise nothing is missing.
TEST_F(SaveSystemTest, ADamagedFileSaysMinutesMayBeMissingOnlyWhenTheCopyThatServedIsOlder) {
  ExpectError("The save file");
  for (const bool fileWrittenSince : {false, true}) {
    Start({.Gems = 42});
    const std::string path = Saves::GetSavePath();
    OnlineSaveData save = Saver().PrepareSave();
    // Differs from the 42 of the started game, so that 43 can come only from the save written
    // here.
    save.Gems = 43;
    WriteSave(*this, save);
    if (fileWrittenSince) {
      // As when the game loses the focus: the file alone.
      WithStoresClosed([&] { Saves::SaveToTextFile(path, OnlineSaveData(save)); });
    }
    // The first 100 bytes alone make an incomplete record, which has to be refused as a whole.
    Files::Write(path, Files::Read(path).value().substr(0, 100));
    Launch();
    EXPECT_EQ(Score().Gems(), 43);
    if (fileWrittenSince) {
      Play("wait-for SaveRolledBackPopup/Message\nexpect-no SaveRepairedPopup");
    } else {
      Play(R"(wait-for SaveRepairedPopup/Message
              expect SaveRepairedPopup/Message Part of the save on this device was damaged, so your game came back from its other copy. Nothing is missing.
              expect-no SaveRolledBackPopup)");
    }
    Quit();
    Files::Remove(path + ".bad");
  }
}

// Runs once with the newer save in the file and once with it in the preferences. Either way the
// game must start empty, leave that save untouched through every way of saving, and show the
// message again after a restart.
TEST_F(SaveSystemTest, ANewerVersionsSaveIsKeptWholeAndNothingIsWrittenOverIt) {
  for (const bool inFile : {true, false}) {
    Start({.Gems = 42});
    const std::string path = Saves::GetSavePath();
    WithStoresClosed([&] {
      if (inFile) {
        // Behind a newer signature lies a record that this game can't read.
        const std::string record = Files::Unseal(Files::Read(path).value()).value();
        // The eight characters take the place of the first eight of the record, and the text added
        // at the end stands for data of an unknown layout. Sealing it again keeps the checksum
        // right, so the file counts as newer and not as damaged.
        Files::WriteSealed(path, "CROWNSV2" + record.substr(8) + "more");
      } else {
        Json newer = Saves::TryLoadFromPrefs().value().ToJson();
        newer.Set("FormatVersion", 2);
        // A key this game doesn't know. Finding it later proves that the entry was kept as it was
        // and not parsed and written out again.
        newer.Set("Castles", Json::Array());
        SecurePrefs::SetString(Utils::PrefNames::SaveData, newer.Dump());
        SecurePrefs::Flush();
      }
    });
    Launch();
    Play(R"(wait-for SaveNewerPopup/Message
            expect SaveNewerPopup/Message This save comes from a newer version of Crownspire. Update the game to go on playing it. Until then it is kept as it is, and nothing you play here is saved.)");
    // Zero rather than 42: an older copy in the other store must not be served in place of the
    // newer save, since playing on from it would hide the newer game.
    EXPECT_EQ(Score().Gems(), 0);
    EXPECT_FALSE(Files::Exists(path + ".bad"));
    // Both stores are captured here and compared again after the restart. The optional lets a
    // missing file match a missing file.
    const std::optional<std::string> file = Files::Read(path);
    const std::string copy = SecurePrefs::GetString(Utils::PrefNames::SaveData);
    EXPECT_EQ(file && Files::Unseal(*file)->starts_with("CROWNSV2"), inFile);
    EXPECT_EQ(copy.find("Castles") != std::string::npos, !inFile);

    // Playing on writes none of it over the newer game, nor does loading another one.
    Score().AddGems(5);
    Saver().SaveToAllLocation();
    // One second past the interval, so that the timed save has had its turn besides the explicit
    // one above and the replacement below.
    Wait(Saves::SaveSystem::AutoSaveTime + 1);
    EXPECT_FALSE(Saver().SetLastSave(MakeSave(SaveRecipe{.Gems = 9}, TrueTime())));
    Play(R"(tap SaveNewerPopup/Ok
            wait-gone SaveNewerPopup
            press Settings
            press CloudSave
            press CloudSettingsScreen/Save
            wait-for SaveNewerPopup/Message
            expect-no NeedSignInPopup)");
    Restart();
    Play("wait-for SaveNewerPopup/Message");
    EXPECT_EQ(Files::Read(path), file);
    EXPECT_EQ(SecurePrefs::GetString(Utils::PrefNames::SaveData), copy);
    Quit();
  }
}

TEST_F(SaveSystemTest, WithBothStoresDamagedTheGenerationBeforeComesBackAndThePlayerIsTold) {
  ExpectError("The save file");
  const std::string data = Options().DataFolder;
  // Flips the lowest bit of the middle byte. Doing it twice to the same bytes would restore them,
  // so a file must have been rewritten before it is flipped again.
  const auto flip = [](const std::string& path) {
    std::string bytes = Files::Read(path).value();
    bytes[bytes.size() / 2] ^= 1;
    Files::Write(path, bytes);
  };
  Start({.Gems = 1});
  const std::string file = Saves::GetSavePath();
  // Saves 2 and then 3 gems to both stores. The present generation then holds 3 and the one before
  // it 2, which is the count expected once the present one is damaged in both.
  for (int gem = 2; gem <= 3; ++gem) {
    Score().AddGems(1);
    Saver().SaveToAllLocation();
  }
  Quit();
  flip(file);
  flip(data + "/secure-prefs");
  Launch();
  EXPECT_EQ(Score().Gems(), 2);
  Play("wait-for SaveRolledBackPopup/Message\ntap SaveRolledBackPopup/Ok\nwait-gone SaveRolledBackPopup");

  // With every generation of both damaged, the player hears that the game starts over.
  Quit();
  // Now the generations before are damaged as well, so no copy is left to fall back on. The
  // damaged account data must not bring a second message on top of the lost save.
  for (const std::string& path : {file, data + "/secure-prefs"}) {
    flip(path);
    flip(Files::PreviousOf(path));
  }
  Launch();
  EXPECT_EQ(Score().Gems(), 0);
  Play("wait-for SaveLostPopup/Message\nexpect-no AccountLostPopup");
}

TEST_F(SaveSystemTest, TheBinaryFileRefusesEveryFlippedBit) {
  ExpectError("checksum");
  Log::SetConsoleLevel(Log::Level::Error);
  const std::string path = Options().DataFolder + "/other.sv";
  const OnlineSaveData save = MakeSave(SaveRecipe::Rich(), TrueTime());
  Saves::SaveToTextFile(path, save);
  EXPECT_EQ(Saves::TryLoadFromTextFile(path), save);
  const std::string bytes = Files::Read(path).value();
  for (const std::size_t index : {std::size_t{0}, bytes.size() / 2, bytes.size() - 1}) {
    // Each round starts from the intact bytes, so exactly one bit differs: in the first, the
    // middle or the last byte. A check that left out the beginning or the end would let one of
    // these through.
    Files::Write(path, std::string(bytes).replace(index, 1, 1, bytes[index] ^ 1));
    EXPECT_EQ(Saves::TryLoadFromTextFile(path), std::nullopt);
  }
}

// The game goes from 1 gem to 2 while writes fail. If just the file fails, the preferences still
// take the 2 and that is loaded; if the whole disk fails, the 1 stored earlier must still be
// readable, whichever step broke off.
TEST_F(SaveSystemTest, WhicheverStepOfTheWriteFailsTheNewestStoredGameIsLoaded) {
  ExpectError("No space left");
  using enum Files::WriteStep;
  for (const Files::WriteStep step : {Open, Write, Sync, Rename}) {
    for (const bool wholeDisk : {false, true}) {
      Start({.Gems = 1});
      Score().AddGems(1);
      FailWrites(wholeDisk ? "" : Saves::GetSavePath(), step);
      Saver().SaveToAllLocation();
      Quit();
      // Lifted only after Quit, because a save made while closing would otherwise succeed and
      // store the second gem.
      Files::SetWriteFault({});
      Launch();
      EXPECT_EQ(Score().Gems(), wholeDisk ? 1 : 2);

      // Once the file can be written again, it is the newer of the two.
      Score().AddGems(10);
      Restart();
      // The preferences took the newest game in the partial case, so this also shows that the
      // choice between the stores follows age and not a fixed order.
      EXPECT_EQ(Score().Gems(), wholeDisk ? 11 : 12);
    }
  }
}

TEST_F(SaveSystemTest, AFailingDiskIsToldAtOnceAndTheNewestGameIsWrittenWhenItTakesWritesAgain) {
  ExpectError("No space left");
  Start({.Gems = 1});
  const std::string path = Saves::GetSavePath();
  // Calling value() throws when the file can't be read, so each use also shows that failed writes
  // left the earlier file whole.
  const auto stored = [&] { return Saves::TryLoadFromTextFile(path).value().Gems; };
  FailWrites("", Files::WriteStep::Write);
  Score().AddGems(1);
  Saver().SaveToAllLocation();
  Play(R"(wait-for SaveFailedPopup/Message
          expect SaveFailedPopup/Title Your game isn't saved
          tap SaveFailedPopup/Ok
          wait-gone SaveFailedPopup)");

  // It keeps trying, without telling the player again each time.
  Score().AddGems(5);
  Wait(Saves::SaveSystem::RetrySaveTime * 3);
  Play("expect-no SaveFailedPopup");
  EXPECT_EQ(stored(), 1);

  Files::SetWriteFault({});
  Score().AddGems(10);
  Wait(Saves::SaveSystem::RetrySaveTime + 1);
  // The gems add up as 1 + 1 + 5 + 10. Nothing asks for a save after the disk recovers, so a retry
  // wrote the file, and it wrote the present game and not the one whose save first failed with 2.
  EXPECT_EQ(stored(), 17);
  Restart();
  EXPECT_EQ(Score().Gems(), 17);
}

TEST_F(SaveSystemTest, ADataFolderThatIsGoneIsToldAsSuchAndTheGameIsWrittenOnceItIsBack) {
  ExpectError("No such file");
  ExpectError("gone from its folder");
  ExpectError("Nakama error");
  Start({.Gems = 1});
  const std::string folder = UserFolders::Data();
  // Renaming the folder stands in for a disk that is disconnected: open paths stop resolving, but
  // the data stays complete.
  std::filesystem::rename(folder, folder + ".away");
  Score().AddGems(1);
  Saver().SaveToAllLocation();
  // The game's own server keeps its data in the same folder, and says so too.
  Play(R"(wait-for ServerFolderPopup/Title The data folder is gone
          tap ServerFolderPopup/Ok
          wait-for SaveFolderPopup/Message
          expect SaveFolderPopup/Title Your game isn't saved
          expect SaveFolderPopup/Message The folder that holds your game's data is gone, as when its disk is disconnected, so your progress can't be saved. Reconnect it: the game keeps trying and saves everything as soon as it can.
          tap SaveFolderPopup/Ok
          wait-gone SaveFolderPopup)");

  // This would throw if the game had meanwhile made a new folder with files in it at the old
  // place.
  std::filesystem::rename(folder + ".away", folder);
  Wait(Saves::SaveSystem::RetrySaveTime + 1);
  EXPECT_EQ(Saves::TryLoadFromTextFile(Saves::GetSavePath()).value().Gems, 2);
}

// The numbers carry on from the loaded game: 1 is loaded and 2 saved, then 2 is loaded and 3
// fails. The second command asks for two saves, but the pattern has to match the entire output, so
// no attempt at a fourth may follow.
TEST_F(SaveSystemTest, TheDriverSaysWhichSaveFailedAndWhyAndStopsThere) {
  ExpectError("No space left");
  Start({.Gems = 1});
  testing::internal::CaptureStdout();
  Play("keep-saving 1");
  FailWrites("", Files::WriteStep::Write);
  EXPECT_THAT([&] { Play("keep-saving 2"); },
              testing::ThrowsMessage<Drive::StepFailed>(testing::HasSubstr("save 3 failed: ")));
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              testing::MatchesRegex("Loaded 1\nSaved 2\nLoaded 2\nSave 3 failed: [^\n]*No space left[^\n]*\n"));
}

TEST_F(SaveSystemTest, TheDriverSaysThatASaveIsNotWrittenOverANewerVersionsSave) {
  Start({.Gems = 1});
  WithStoresClosed([&] {
    Json newer = Saves::TryLoadFromPrefs().value().ToJson();
    newer.Set("FormatVersion", 2);
    SecurePrefs::SetString(Utils::PrefNames::SaveData, newer.Dump());
    SecurePrefs::Flush();
  });
  testing::internal::CaptureStdout();
  EXPECT_THAT([&] { Play("keep-saving 2"); },
              testing::ThrowsMessage<Drive::StepFailed>(testing::HasSubstr("save 1 not written: ")));
  // The game reports 0 as loaded, not 1, because the newer save is kept but not read. The exact
  // text also rules out a second attempt.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Loaded 0\nSave 1 not written: a newer version's save is kept on this device\n");
}

// Puts many impossible values into one save and expects each to be dropped or brought into range
// without losing the rest. An unknown achievement, city or building goes, a wonder recorded in two
// cities stays in one, and numbers at the limits of int must not overflow.
TEST_F(SaveSystemTest, AnOddSaveIsRepaired) {
  OnlineSaveData save = MakeSave(SaveRecipe::Rich(), TrueTime());
  save.NextWonderIndex = INT_MIN;
  const std::string achievement = Achievements::AchievementList::Shipped().Achievements.back().SystemName;
  save.Achievements = {{"Forgotten", 1}, {achievement, 1}};
  ExpectError("Not finded achievement: Forgotten");
  save.Locations[3].Name = "Atlantis";
  save.Locations[1].ImprovementsRanges = {INT_MIN, INT_MAX};
  save.Locations[2].UserBuildings.push_back({{"Stonehenge", {-7, -11, 0}}, 4});
  auto& buildings = save.Locations[0].UserBuildings;
  buildings.insert(buildings.end(), {{{"OakTree"}, 3}, {{"Pyramid"}, 500}, {{"Nothing"}}});
  *FindByName(buildings, "Hotel") = {{"Hotel", {1e30f, 0, 0}}, 999, true, INT_MAX, "soon", "never", false, -5, "?"};
  WriteSave(*this, save);
  OpenCity(*this, "Megapolis");

  EXPECT_THAT(CitiesThatHold("Stonehenge"), testing::ElementsAre("Egypt"));
  EXPECT_EQ(Upgrade("Stonehenge").Level, 4);
  EXPECT_THAT(CitiesThatHold("Pyramid"), testing::ElementsAre("Egypt"));
  EXPECT_THAT(CitiesThatHold("OakTree"), testing::IsEmpty());
  EXPECT_EQ(Upgrade("Hotel").Level, 1000);
  EXPECT_EQ(Score().AllCrowns(), 80);
  // The record renamed to Atlantis no longer belongs to a known city, so Italy starts without
  // coins.
  EXPECT_EQ(Score().GetCoins("Italy"), 0);
  EXPECT_EQ(Score().NextWonderIndex, 0);
  EXPECT_EQ(Saver().PrepareSave().Achievements.back(), (Saves::AchievementSaveData{achievement, 1}));
  EXPECT_THAT(Save().FindLocation("Island")->Improvements, testing::Each(true));
}

TEST_F(SaveSystemTest, EventsAndTheClockWriteTheFile) {
  Start({});
  const auto stored = [] { return Saves::TryLoadFromTextFile(Saves::GetSavePath()).value(); };
  Utils::TriggerEvent(Events::DisplayNameChanged{"Ada"});
  // An empty name is ignored, so the stored one stays Ada.
  Utils::TriggerEvent(Events::DisplayNameChanged{""});
  EXPECT_EQ(stored().PlayerDisplayName, "Ada");
  // Of the two finished games, the one that used a continue isn't counted, which leaves a count of
  // 1.
  Utils::TriggerEvent(Events::GameOverEvent{.ContinueUsed = true});
  Utils::TriggerEvent(Events::GameOverEvent{});
  EXPECT_EQ(stored().TowerGamesCount, 1);

  Saves::LocationSaveData* record = Save().FindLocation("Italy");
  Score().AddGems(7);
  Wait(Saves::SaveSystem::AutoSaveTime + 1);
  EXPECT_EQ(stored().Gems, 7);
  EXPECT_EQ(Saves::TryLoadFromPrefs().value().Gems, 7);
  // Saving must update the records in place, because code that holds a pointer to one would
  // otherwise be left with a dangling pointer.
  EXPECT_EQ(Save().FindLocation("Italy"), record);
}

// Quitting after the reset must not store the old game again. Removing the present preferences
// then forces the launch to fall back on whatever is left, which must hold nothing of the old
// progress.
TEST_F(SaveSystemTest, ResettingProgressLeavesNoCopyBehind) {
  Start(SaveRecipe::Rich());
  Saver().DeleteAll();
  Quit();
  // Not even in a generation before, should the present one be lost.
  Files::Remove(Options().DataFolder + "/secure-prefs");
  Launch();
  EXPECT_EQ(Score().Gems(), 0);
  EXPECT_EQ(Upgrade("Cafe").Level, 0);
  EXPECT_TRUE(Save().Tutorials);
}

TEST_F(SaveSystemTest, AnotherSaveReplacesTheGameFromInsideACityUnlessItCannotBeStored) {
  ExpectError("No space left");
  Start(SaveRecipe::Rich());
  const OnlineSaveData other = MakeSave(SaveRecipe{.Gems = 9, .Level = 2}, TrueTime());
  FailWrites("", Files::WriteStep::Write);
  EXPECT_FALSE(Saver().SetLastSave(other));
  Files::SetWriteFault({});
  // A replacement that can't be stored is refused as a whole, and the stores still hold the rich
  // game with its 5000 gems.
  EXPECT_EQ(Saves::LoadFromStores().Save.value().Gems, 5000);

  // A copy from the cloud names the device that wrote it; the one stored here names this device, whose account the
  // save must be able to bring back.
  OnlineSaveData fromCloud = other;
  fromCloud.DeviceId = "1700000000-00000000-0000-4000-8000-000000000000";
  SecurePrefs::SetString(Utils::PrefNames::NakamaUsedId, "1600000000-11111111-1111-4111-8111-111111111111");
  ASSERT_TRUE(Saver().SetLastSave(fromCloud));
  EXPECT_EQ(Saves::TryLoadFromTextFile(Saves::GetSavePath()).value().DeviceId,
            "1600000000-11111111-1111-4111-8111-111111111111");

  Utils::DataShareSystem::Instance()->ResetGameWithSave(other);
  // Losing the focus makes the game save. Coming right after the request, that save must not put
  // the old game back over the new one.
  SetFocused(false);
  Wait(1);
  EXPECT_EQ(Score().Gems(), 9);
  EXPECT_EQ(Upgrade("Cafe").Level, 2);
  EXPECT_EQ(Upgrade("Stonehenge").Level, 0);
}

}  // namespace
}  // namespace Crownspire
