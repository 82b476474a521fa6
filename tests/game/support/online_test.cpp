/*
 * Runs several players' games against one server, one at a time in this process and others through
 * the driver program. Changing player closes the present game, checks its log for errors and opens
 * the next in that player's folder. Scripts, sign-in and waiting all go to the present player, so
 * one must have been picked up first.
 */
#include "game/support/online_test.h"

#include <filesystem>
#include <sstream>

#include "drive/script.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "server/support/child_process.h"

namespace Crownspire {

OnlineTest::OnlineTest() {
  Log::SetConsoleLevel(Log::Level::Warning);
}

void OnlineTest::NewGame(const std::string& name, const Drive::SaveRecipe& recipe) {
  PickUp(name);
  Saves::OnlineSaveData save = Drive::MakeSave(recipe, Player().TrueTime());
  save.PlayerDisplayName = name;
  // Written before the first steps, so that the game starts from this save when Settle plays them.
  Drive::WriteSave(Player(), save);
  Settle();
  ASSERT_TRUE(Cloud::NakamaClient::Connected());
}

void OnlineTest::Resume(const std::string& name) {
  PickUp(name);
  Settle();
  ASSERT_TRUE(Cloud::NakamaClient::Connected());
}

void OnlineTest::PickUp(const std::string& name) {
  CloseGame();
  player_.emplace(Drive::PlayerOptions{.DataFolder = FolderOf(name), .ServerUrl = serverUrl_});
  // A new player knows none of the errors announced earlier in the test, so they are announced
  // again.
  for (const std::string& text : expectedErrors_) player_->ExpectError(text);
}

void OnlineTest::PlayElsewhere(const std::string& name, const std::string& script) {
  // The driver is looked for beside the test's own executable, found through Linux's /proc.
  const std::string driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("crownspire-drive");
  const std::string folder = FolderOf(name);
  Files::Write(folder + ".txt", script);
  Testing::ChildProcess game({driver, "--data-dir", folder, "--server", serverUrl_, folder + ".txt"}, folder + ".log");
  ASSERT_EQ(game.Wait(), 0) << game.Output();
}

void OnlineTest::Play(const std::string& script) {
  std::istringstream lines(script);
  Drive::RunScript(Player(), lines);
}

void OnlineTest::Settle() {
  // Each frame waits for the requests before it, and no chain of them is this long.
  Player().Step(40);
}

void OnlineTest::ExpectError(const std::string& text) {
  expectedErrors_.push_back(text);
  if (player_) player_->ExpectError(text);
}

void OnlineTest::FillSignIn(const std::string& identity) {
  Play("press SignInDialog/Name\ntype " + identity + R"(
    press SignInDialog/Passphrase
    type open sesame
    press SignInDialog/Submit
    wait-gone SignInDialog)");
  Settle();
}

void OnlineTest::SignIn(const std::string& identity) {
  // The login starts first, because FillSignIn needs its dialog to be opening. The promise tells
  // whether the player cancelled, so false is success.
  const Promise<bool> cancelled = Cloud::CloudService::FacebookLogin();
  FillSignIn(identity);
  ASSERT_FALSE(Await(cancelled));
}

void OnlineTest::CloseGame() {
  // Nothing to do before the first PickUp or after an earlier close.
  if (!player_) return;
  player_->Quit();
  EXPECT_THAT(player_->TakeErrors(), testing::IsEmpty());
  player_.reset();
}

}  // namespace Crownspire
