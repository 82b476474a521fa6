/*
 * Plays the cloud save between two devices that share an account: saving, offering a copy, loading
 * it, declining it and refusing to replace it. Most tests start with SaveOnFirstDevice and then
 * sign in on a laptop, which brings up the offer in SaveSyncPopup. Until the player answers,
 * neither the cloud's copy nor the account's row on the boards may be overwritten by the laptop's
 * game. The number of gems tells whose copy the cloud holds: 1334 from the first device, 100 from
 * a new laptop with its sign-in reward.
 */
#include "base/digest.h"
#include "base/files.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/user_folders.h"
#include "game/economy/saves/lzma_stream.h"
#include "game/economy/saves/save_stores.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "game/progression/avatars/avatar_list.h"
#include "game/support/online_test.h"

namespace Crownspire::Cloud {
namespace {

using Saves::SaveSystem;

class CloudSaves : public OnlineTest {
 protected:
  void OpenPage() { Play("press Settings\npress CloudSave\nwait-for CloudSettingsScreen/Save"); }
  // Reads the copy back from the server, and throws if there is none that can be read.
  int GemsInCloud() { return Await(CloudService::LoadOnlineSave()).Record.value().Gems; }

  /// Ada's first device has 15 crowns and, with the reward for signing in, 1334 gems.
  void SaveOnFirstDevice() {
    NewGame("Ada", {.Crowns = 3, .Coins = 777, .Gems = 1234, .Level = 2});
    OpenPage();
    // The first tap on Save only leads to the sign-in, so Save has to be pressed again afterwards.
    Play("tap CloudSettingsScreen/Save\npress NeedSignInPopup/SignIn");
    FillSignIn("ada");
    Play("press CloudSettingsScreen/Save\npress CloudSavedPopup/Ok");
  }
};

TEST_F(CloudSaves, ACopyKnowsItsDeviceWithoutHoldingTheIdThatOpensTheAccount) {
  SaveOnFirstDevice();
  const OnlineSave online = Await(CloudService::LoadOnlineSave());
  EXPECT_FALSE(online.FromOtherDevice);
  // The copy can be read by other devices of the account, while the stored id opens the device's
  // own account. The copy may therefore not contain it, not even as part of a longer text.
  EXPECT_THAT(online.Record.value().DeviceId,
              testing::Not(testing::HasSubstr(SecurePrefs::GetString(Utils::PrefNames::NakamaUsedId))));
}

TEST_F(CloudSaves, ASaveMadeOnOneDeviceIsOfferedOnAnotherAndLoadsThroughTheRestart) {
  SaveOnFirstDevice();
  // Copied by value, because the games started below replace the one that it comes from.
  const Saves::OnlineSaveData saved = *SaveSystem::Instance()->GetLastSave();
  const std::string account = NakamaClient::Self()->Id;
  Resume("Ada");
  // A device isn't offered the copy that it made itself.
  Play("wait 1\nexpect-no SaveSyncPopup");

  NewGame("Laptop");
  SignIn("ada");
  // The popup sets both games side by side. Loading restarts the game, and the wait at the end
  // shows that the loaded copy isn't offered once more after that.
  Play(R"(wait-for SaveSyncPopup/Title Saved game found!
          expect SaveSyncPopup/CloudSave/Crowns 15.00
          expect SaveSyncPopup/CloudSave/Gems 1334
          expect CurrentSave/Gems 100
          press SaveSyncPopup/Yes
          press CloudLoadedPopup/Ok
          wait 2
          expect-no SaveSyncPopup)");

  // One more restart shows that the loaded game was stored on the laptop.
  Resume("Laptop");
  EXPECT_EQ(NakamaClient::Self()->Id, account);
  const Saves::OnlineSaveData loaded = SaveSystem::Instance()->PrepareSave();
  EXPECT_EQ(loaded.PlayerDisplayName, "Ada");
  EXPECT_EQ(loaded.Gems, saved.Gems);
  EXPECT_EQ(loaded.Prestige, saved.Prestige);
  for (const Saves::LocationSaveData& city : saved.Locations) {
    const Saves::LocationSaveData& twin = *loaded.FindLocation(city.Name);
    EXPECT_EQ(twin.Coins, city.Coins);
    // Buildings are compared in order and by name, level and position, so a lost, added or moved
    // one fails the test.
    EXPECT_TRUE(std::ranges::equal(twin.UserBuildings, city.UserBuildings, [](const auto& a, const auto& b) {
      return a.Name == b.Name && a.Level == b.Level && a.Position == b.Position;
    }));
  }
}

TEST_F(CloudSaves, TheBoardsShowTheAccountsSaveWhileItIsOfferedAndOnceItIsLoaded) {
  SaveOnFirstDevice();
  // Sends the crowns before the laptop comes in, so that the row has something to lose.
  Await(CloudService::Instance()->CheckPrestigeSending());
  const auto board = [this] { return Await(CloudService::LoadMeInPrestigeLeaderboard()).value(); };
  ASSERT_NEAR(board().Score, 15, 0.01);

  NewGame("Laptop", {.Gems = 3});
  SignIn("ada");
  Play("wait-for SaveSyncPopup/Title Saved game found!");
  Settle();
  // The offer is still open here. The laptop has a game of its own, but its crowns and name must
  // not reach the account's row yet.
  EXPECT_NEAR(board().Score, 15, 0.01);
  EXPECT_EQ(board().DisplayName, "Ada");

  Play("press SaveSyncPopup/Yes\npress CloudLoadedPopup/Ok");
  Settle();
  // The loaded game has the same crowns, so sending them leaves the row as it was.
  EXPECT_NEAR(board().Score, 15, 0.01);
  EXPECT_EQ(board().DisplayName, "Ada");
}

TEST_F(CloudSaves, ANewerCopyOfferedAtLaunchKeepsItsCrownsOnTheBoards) {
  SaveOnFirstDevice();
  NewGame("Laptop");
  SignIn("ada");
  Play("press SaveSyncPopup/Yes\npress CloudLoadedPopup/Ok");
  Settle();
  // The laptop earns crowns that it can't send before it closes.
  ExpectError("Nakama error");
  ExpectError("The connection to the server was lost");
  // The server stops before the coins are added, so the laptop's new crowns stay on the laptop. It
  // starts again only after the game has quit, which leaves them unsent until the next launch.
  server_.Stop();
  Play("open-city Megapolis\nadd-coins Megapolis 1e9");
  Player().Quit();
  server_.Start();

  Resume("Ada");
  // A thousand times the laptop's coins, so that the first device's copy is both newer and richer.
  Play("open-city Megapolis\nadd-coins Megapolis 1e12");
  Await(SaveSystem::Instance()->SaveOnlyToCloud(true));
  Await(CloudService::Instance()->CheckPrestigeSending());
  // Read now, because the laptop's game will bring its own ScoreSystem.
  const double crowns = Utils::ScoreSystem::Instance()->AllCrowns();
  // The row had 15 before. Without a clear gain, the last check couldn't tell the new score from
  // the old one.
  ASSERT_GT(crowns, 16);

  Resume("Laptop");
  Play("wait-for SaveSyncPopup/Title Saved game found!");
  Settle();
  // The laptop launches with crowns to send, but the open offer must hold them back.
  EXPECT_NEAR(Await(CloudService::LoadMeInPrestigeLeaderboard())->Score, crowns, 0.01);
}

TEST_F(CloudSaves, ADeclinedCopyLetsTheBoardsShowTheGameThatWasKept) {
  SaveOnFirstDevice();
  // Starts with other crowns than the first device's 3, so that the row shows whose game it
  // follows.
  NewGame("Laptop", {.Crowns = 2});
  SignIn("ada");
  Play("press SaveSyncPopup/No\nwait-gone SaveSyncPopup");
  Settle();
  // A "no" settles which game counts, so the account's row now takes the laptop's crowns in place
  // of the first device's.
  EXPECT_NEAR(Await(CloudService::LoadMeInPrestigeLeaderboard())->Score, Utils::ScoreSystem::Instance()->AllCrowns(),
              0.01);
}

TEST_F(CloudSaves, AYesThatCannotStoreTheSaveLetsTheBoardsShowTheGameThatWasKept) {
  SaveOnFirstDevice();
  NewGame("Laptop", {.Crowns = 2});
  // With autosave on, a later save would go to the cloud by itself if nothing held it back.
  SecurePrefs::SetBool(Utils::PrefNames::AutosaveEnabled, true);
  SignIn("ada");
  ExpectError("No space left");
  // Makes each file write fail at its Write step, so the chosen copy can't be stored and the
  // laptop's game goes on. The empty function further down ends this before the game saves again.
  Files::SetWriteFault([](const std::string&, Files::WriteStep step) { return step == Files::WriteStep::Write; });
  Play("press SaveSyncPopup/Yes\nwait 1");
  Files::SetWriteFault({});
  Settle();
  EXPECT_NEAR(Await(CloudService::LoadMeInPrestigeLeaderboard())->Score, Utils::ScoreSystem::Instance()->AllCrowns(),
              0.01);

  // The player chose the cloud's game: it is not replaced by the one that went on, and it is offered again.
  SaveSystem::Instance()->SaveToAllLocation();
  Settle();
  EXPECT_EQ(GemsInCloud(), 1334);
  Resume("Laptop");
  Play("wait-for SaveSyncPopup/Title Saved game found!\nexpect SaveSyncPopup/CloudSave/Gems 1334");
}

TEST_F(CloudSaves, ADeclinedCopyIsNotOfferedAgainAndIsReplacedOnlyAfterAYes) {
  SaveOnFirstDevice();
  NewGame("Laptop");
  SignIn("ada");
  Play("press SaveSyncPopup/No");
  // The "no" has to outlast a restart, so it must be stored on the device.
  Resume("Laptop");
  Play("wait 1\nexpect-no SaveSyncPopup");

  OpenPage();
  // An ordinary save stays on the device here, as the check for 1334 gems below shows.
  SaveSystem::Instance()->SaveToAllLocation();
  // Both ways to replace the copy, saving by hand and turning autosave on, ask first. A "no"
  // leaves the cloud as it is and autosave off.
  Play(R"(tap CloudSettingsScreen/Save
          wait-for SaveSyncPopup/Title Replace the cloud save?
          press SaveSyncPopup/No
          wait-gone SaveSyncPopup
          press Autosave
          wait-for SaveSyncPopup/Title Turn autosave on?
          press SaveSyncPopup/No
          wait-gone SaveSyncPopup
          expect Autosave/Off)");
  EXPECT_EQ(GemsInCloud(), 1334);

  Play("press Autosave\npress SaveSyncPopup/Yes\nwait 1\nexpect Autosave/On");
  // The "yes" to autosave also sends the laptop's game at once, without waiting for the next save.
  EXPECT_EQ(GemsInCloud(), 100);
  Utils::ScoreSystem::Instance()->AddGems(5);
  SaveSystem::Instance()->SaveToAllLocation();
  Settle();
  // Once the player has agreed, later saves replace the copy without a question: 100 gems and 5
  // more.
  EXPECT_EQ(GemsInCloud(), 105);
}

TEST_F(CloudSaves, AnOfferLeftOpenWhenTheGameClosesIsMadeAgainAndItsCopyIsNotReplacedMeanwhile) {
  SaveOnFirstDevice();
  NewGame("Laptop");
  // Autosave is on from the start, so only the unanswered offer can keep the copy from being
  // replaced.
  SecurePrefs::SetBool(Utils::PrefNames::AutosaveEnabled, true);
  SignIn("ada");
  Play("wait-for SaveSyncPopup/Title Saved game found!");
  SaveSystem::Instance()->SaveToAllLocation();
  Settle();
  EXPECT_EQ(GemsInCloud(), 1334);

  // Closing the game is no answer.
  Resume("Laptop");
  // Saves before the offer is back on the screen: the copy must be protected from the launch on,
  // not just while the popup is open.
  SaveSystem::Instance()->SaveToAllLocation();
  Play("wait-for SaveSyncPopup/Title Saved game found!\nexpect SaveSyncPopup/CloudSave/Gems 1334");
  Settle();
  EXPECT_EQ(GemsInCloud(), 1334);

  // Going into a city takes the offer off the screen unanswered. Coming back to the game there makes it again, but
  // only once while it waits for an answer, also while the one taken off is still fading out.
  Play("open-city Megapolis\naway 1\naway 1\nwait 1\naway 1\nwait 1");

  // "No" is one: the copy isn't offered again, and this device's saves go to the cloud.
  Play("press SaveSyncPopup/No\nwait-gone SaveSyncPopup\nwait 1\nexpect-no SaveSyncPopup");
  SaveSystem::Instance()->SaveToAllLocation();
  Settle();
  // The answer lifts the protection, so this autosave replaces the 1334 gems.
  EXPECT_EQ(GemsInCloud(), 100);
  Resume("Laptop");
  Play("wait 1\nexpect-no SaveSyncPopup");
}

TEST_F(CloudSaves, ACopyFromANewerVersionIsNeitherOfferedNorReplaced) {
  NewGame("Ada", {.Gems = 7});
  SecurePrefs::SetBool(Utils::PrefNames::AutosaveEnabled, true);
  SignIn("ada");
  // Built from a real save, so that it is a valid copy apart from its higher format version and a
  // field that this game doesn't know. The foreign device id matters too: otherwise the copy might
  // go without an offer just because it is the device's own.
  Json newer = SaveSystem::Instance()->PrepareSave().ToJson();
  newer.Set("DeviceId", "another device");
  newer.Set("FormatVersion", 2);
  newer.Set("Castles", Json::Array());
  // Packed the way the game stores its copies: compressed, turned into Base64 and put under
  // "Save". It can thus be unpacked, and is turned down for its version and not as damaged.
  const std::string value = Json::Object({{"Save", Digest::ToBase64(Saves::LzmaStream::Pack(newer.Dump()))}}).Dump();
  Await(NakamaClient::WriteBucketValue("saves", "user_save", value));
  // Compares the raw text, so even a rewrite that kept the known fields would be noticed.
  const auto cloudText = [this] { return Await(NakamaClient::ReadBucketValue("saves", "user_save")); };

  Resume("Ada");
  Play(R"(wait-for CloudNewerPopup/Message
          tap CloudNewerPopup/Ok
          wait-gone CloudNewerPopup
          expect-no SaveSyncPopup)");
  SaveSystem::Instance()->SaveToAllLocation();
  Settle();
  EXPECT_EQ(cloudText(), value);

  OpenPage();
  constexpr char Told[] =
      "The cloud save comes from a newer version of Crownspire. Update the game to load it. Until then, this device "
      "doesn't save over it.";
  // Loading and saving by hand are both refused with the same message, so the player can't replace
  // the newer copy even on purpose.
  for (const std::string button : {"Save", "Load"}) {
    Play("tap CloudSettingsScreen/" + button + "\nwait-for CloudErrorPopup/Message " + Told +
         "\npress CloudErrorPopup/Ok\nwait-gone CloudErrorPopup\nexpect-no SaveSyncPopup");
  }
  EXPECT_EQ(cloudText(), value);
}

TEST_F(CloudSaves, WhileANewerVersionsSaveStandsOnTheDeviceTheAccountAndTheBoardsKeepItsNameAndCrowns) {
  SaveOnFirstDevice();
  // The n-th avatar that a new game doesn't wear, of the game now running.
  const auto otherAvatar = [](std::size_t n) {
    std::vector<const Avatars::AvatarData*> others = Avatars::AvatarsFullList::Shipped().AllAvatars();
    std::erase_if(others, [](const Avatars::AvatarData* avatar) {
      return avatar->SystemName == SaveSystem::GetDefaultSave().SelectedAvatar;
    });
    return others.at(n);
  };
  Utils::TriggerEvent(Events::AvatarSelectEvent{otherAvatar(0)});
  // Keeps the name as a string, since the avatar's data belongs to the game that is about to quit.
  const std::string adasAvatar = otherAvatar(0)->SystemName;
  Await(CloudService::Instance()->CheckPrestigeSending());
  Player().Quit();
  // With the game closed, the test opens the device's folder and prefs itself to reach the save
  // file, and closes them again before Resume opens them for the game.
  UserFolders::Open(FolderOf("Ada"));
  PrefFiles::Open();
  const std::string record = Files::Unseal(Files::Read(Saves::GetSavePath()).value()).value();
  // Puts another mark in place of the record's first eight characters and seals it again. The seal
  // therefore holds, and the game sees a newer version and not a damaged file.
  Files::WriteSealed(Saves::GetSavePath(), "CROWNSV2" + record.substr(8));
  PrefFiles::Close();
  UserFolders::Close();

  Resume("Ada");
  Play("wait-for SaveNewerPopup/Message");
  // The game that runs in place of the unreadable save has its own crowns, and even an explicit
  // check may not send them.
  Await(CloudService::Instance()->CheckPrestigeSending());
  Utils::TriggerEvent(Events::DisplayNameChanged{"Someone else"});
  // Takes the second avatar, as the first one is already the account's and a change to it would
  // not show.
  Utils::TriggerEvent(Events::AvatarSelectEvent{otherAvatar(1)});
  Settle();
  const LeaderboardData row = Await(CloudService::LoadMeInPrestigeLeaderboard()).value();
  EXPECT_NEAR(row.Score, 15, 0.01);
  EXPECT_EQ(row.DisplayName, "Ada");
  // Neither the login nor the changes write the stand-in game's name or avatar to the account.
  Await(NakamaClient::FetchSelf());
  EXPECT_EQ(NakamaClient::Self()->DisplayName, "Ada");
  EXPECT_EQ(NakamaClient::Self()->AvatarUrl, adasAvatar);
}

TEST_F(CloudSaves, AQuickSaveDoesNotOvertakeOneThatIsSlowToCompress) {
  NewGame("Ada");
  SignIn("ada");
  Saves::OnlineSaveData save = SaveSystem::Instance()->PrepareSave();
  // Random bytes hardly compress, and 300,000 of them make 600,000 hex digits, so packing this
  // save takes far longer than packing the next.
  save.Quests = {Digest::ToHex(Digest::RandomBytes(300'000))};
  // Not awaited, so the second save is sent while this one is still being packed.
  const Promise<> older = CloudService::Instance()->SendSaveToCloud(save, "user_save");
  save.Quests.clear();
  save.Gems = 42;
  // When the newer save is done, the older one must be done too. If it came in afterwards, it
  // would overwrite the 42 gems.
  Await(
      CloudService::Instance()->SendSaveToCloud(save, "user_save").Then([older] { EXPECT_FALSE(older.IsPending()); }));
  EXPECT_EQ(GemsInCloud(), 42);
}

TEST_F(CloudSaves, ADamagedCopyIsNeverOffered) {
  NewGame("Ada", {.Gems = 7});
  SignIn("ada");
  OpenPage();
  const std::string whole = SaveSystem::Instance()->PrepareSave().Compress();
  // Three kinds of damage: text that is no packed save, one cut off after 80 characters, and one
  // that unpacks well but holds an empty game.
  for (const std::string& damaged : {std::string("?"), whole.substr(0, 80), Saves::OnlineSaveData().Compress()}) {
    Await(NakamaClient::WriteBucketValue("saves", "user_save", Json::Object({{"Save", damaged}}).Dump()));
    Play("press CloudSettingsScreen/Load\npress CloudErrorPopup/Ok\nwait-gone CloudErrorPopup");
  }
  Resume("Ada");
  Play("wait 1\nexpect-no SaveSyncPopup");
  // The device keeps its own game: 7 gems and the 100 for signing in.
  EXPECT_EQ(SaveSystem::Instance()->GetLastSave()->Gems, 107);
}

TEST_F(CloudSaves, AWriteThatFailsIsNotCalledSaved) {
  ExpectError("'WriteBucketValue'");
  NewGame("Ada");
  SignIn("ada");
  OpenPage();
  // The read before the write works; the server then refuses a save of this size.
  SaveSystem::Instance()->GetLastSave()->TutorialScreens = {Digest::ToBase64(Digest::RandomBytes(900'000))};
  // The 900,000 random bytes become 1,200,000 Base64 characters, which compression can't bring
  // below what the server accepts. The wait gives a wrong success popup time to appear after the
  // error.
  Play("tap CloudSettingsScreen/Save\npress CloudErrorPopup/Ok\nwait 1\nexpect-no CloudSavedPopup");
}

// A copy is offered once per device by this text, so a change of its form would offer every copy again.
TEST(SaveFingerprint, JoinsTheDeviceTheGemsAndTheCrowns) {
  Saves::OnlineSaveData save;
  save.DeviceId = "D";
  save.Gems = 1500;
  save.Prestige = 12.5;
  // Gems are written whole and crowns with two decimals, so 12.5 becomes "12.50".
  EXPECT_EQ(SaveFingerprint(save), "D_1500_12.50");
}

}  // namespace
}  // namespace Crownspire::Cloud
