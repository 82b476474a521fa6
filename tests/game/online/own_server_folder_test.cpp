#include <filesystem>

#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/storage/pref_names.h"
#include "game/support/game_test.h"
#include "server/server_options.h"

namespace Crownspire {
namespace {

/// The game's own server, with its data folder on a disk that drops out and comes back.
class OwnServerFolder : public GameTest {
 protected:
  std::string ServerFolder() const { return Options().DataFolder + "/server"; }
  std::string Away() const { return Options().DataFolder + "/server.away"; }

  /// The disk takes what is on it, and the folder goes.
  void DropOut() {
    std::filesystem::create_directory(Away());
    for (const std::string suffix : {"", "-wal"}) {
      const std::string name = std::string(Server::SqliteFileName) + suffix;
      std::filesystem::copy_file(ServerFolder() + "/" + name, Away() + "/" + name);
    }
    std::filesystem::remove_all(ServerFolder());
  }

  void ComeBack() { std::filesystem::rename(Away(), ServerFolder()); }

  /// A game in a city, logged in and done with what follows the login.
  void LogIn() {
    Play(R"(save plain crowns 8
            open-city Megapolis
            press LeaderboardButton
            wait-for MeRow
            press LeaderboardsPanel/Close
            wait-gone LeaderboardsPanel)");
  }
};

TEST_F(OwnServerFolder, ATowerRecordMadeWhileItWasAwayIsToldKeptAndStoredOnceItIsBack) {
  LogIn();
  DropOut();
  Play(R"(expect-error gone from its folder
          expect-error Nakama error
          press TowerButton
          wait-for ServerFolderPopup/Title The data folder is gone
          press ServerFolderPopup/Ok
          wait-gone ServerFolderPopup
          wait-for TowerHeight 0
          drop 0 12
          miss
          wait-for BestScore New record!
          wait 2
          expect-no ServerFolderPopup)");
  ComeBack();
  // The record goes out again at the next minute, with no other game in the city.
  Play(R"(press Back_Button
          wait-for TowerButton
          wait 61
          expect-no ServerFolderPopup
          press LeaderboardButton
          wait-for MeRow
          tap TowerTab
          wait-for TowersTooltip
          expect element_0/Score 12)");
}

TEST_F(OwnServerFolder, ARecordNeverStoredGoesOutAtTheNextMinuteOnlyOnItsOwnMonthsBoard) {
  LogIn();
  namespace PrefNames = Utils::PrefNames;
  // Reached, as in the last game of a month or of a city not played again, and never stored.
  SecurePrefs::SetInt(PrefNames::MaxReachedTowerTop("Megapolis", Time::UtcNow().AddDays(-40)), 30);
  SecurePrefs::SetInt(PrefNames::MaxReachedTowerTop("Megapolis", Time::UtcNow()), 5);
  Play(R"(wait 61
          press LeaderboardButton
          wait-for MeRow
          tap TowerTab
          wait-for TowersTooltip
          expect element_0/Score 5)");
}

TEST_F(OwnServerFolder, AClanWriteWhileItIsAwaySaysToReconnectItInThePlayersLanguage) {
  // The folder away, the creation of a clan and a chat message are refused for it, in the player's words.
  Play(R"(save plain crowns 40 gems 1000
          open-city Megapolis
          press ClansButton
          wait-for NewClan)");
  DropOut();
  constexpr char Refused[] =
      "The game's own server can't store this: the folder that holds your game's data is gone, as when its disk is "
      "disconnected. Reconnect it and try again.";
  Play(std::string(R"(expect-error gone from its folder
          expect-error Nakama error
          press NewClan
          press ClanNameInput
          type Owls
          press CreatePanel/MottoInput
          type Ever higher
          press Create
          wait-for ServerFolderPopup/Title The data folder is gone
          press ServerFolderPopup/Ok
          wait-gone ServerFolderPopup
          wait-for ErrorPopup/Message )") +
       Refused + R"(
          press ErrorPopup/Ok)");
  ComeBack();
  Play(R"(press Create
          wait-for MessagesBtn
          press MessagesBtn
          wait-for WriteMessage)");
  DropOut();
  // Told of the folder a moment ago, the player reads it beside the message alone.
  Play(std::string(R"(press WriteMessage
          type Hello
          wait-for ErrorText )") +
       Refused);
}

}  // namespace
}  // namespace Crownspire
