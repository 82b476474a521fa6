#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "drive/prepared_save.h"
#include "game/support/await.h"
#include "game/support/shared_server.h"

namespace Crownspire {

/// A test of several games, each in a data folder of its own, on one server. A device is known by its player's name.
///
/// A process runs one game at a time. `NewGame` and `Resume` close the present one and open another; `PlayElsewhere`
/// plays one in another process while the present one stays online. As in `GameTest`, an error in the log that wasn't
/// announced fails the test.
class OnlineTest : public testing::Test {
 protected:
  OnlineTest();
  void TearDown() override { CloseGame(); }

  /// These two play until the game has logged in.
  void NewGame(const std::string& name, const Drive::SaveRecipe& recipe = {});
  void Resume(const std::string& name);
  /// Makes it the present device, without launching its game.
  void PickUp(const std::string& name);
  /// Returns when the script has ended. What it has caused reaches the present game with its next steps.
  void PlayElsewhere(const std::string& name, const std::string& script);

  Drive::Player& Player() { return player_.value(); }
  void Play(const std::string& script);
  template <class T>
  T Await(const Promise<T>& promise) {
    return Crownspire::Await(Player(), promise);
  }
  /// Plays until no request is under way and none follows.
  void Settle();
  /// Holds for every game of the test from here on.
  void ExpectError(const std::string& text);

  /// Goes through the sign-in dialog, which must be opening, as that identity.
  void FillSignIn(const std::string& identity);
  void SignIn(const std::string& identity);

  std::string FolderOf(const std::string& name) const { return devices_.Path() + "/" + name; }

  SharedServer server_;
  /// Where the games connect.
  std::string serverUrl_ = server_.Url();

 private:
  void CloseGame();

  Files::TemporaryFolder devices_;
  std::vector<std::string> expectedErrors_;
  std::optional<Drive::Player> player_;
};

}  // namespace Crownspire
