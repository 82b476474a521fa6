/*
 * Plays every listed screen against two bad servers, one that takes a request and stays silent and
 * one whose port is closed, and checks that the player reads different words for the two. A table
 * holds the scripts and the expected texts. Each round starts a new game, plays Before while the
 * server still works, switches the client with SendTo, and then plays Failing up to the message.
 * SendTo can't come earlier, because the steps in Before need answers.
 */
#include <chrono>
#include <utility>

#include "game/online/client/nakama_client.h"
#include "game/support/online_test.h"
#include "services/http/scripted_server.h"

namespace Crownspire::Cloud {
namespace {

using namespace std::chrono_literals;

constexpr char Slow[] = "The server is slow to answer right now. Try again in a moment.";
constexpr char ClansOutOfReach[] = "We can't reach the clans right now.";

/// A screen that tells of a request that failed.
struct Screen {
  std::string Name;
  // Set where the screen needs an account; the test then signs in ahead of Before.
  bool SignedIn = false;
  /// Played while the server works.
  std::string Before;
  /// Played once it answers too late or can't be reached, up to the failure.
  std::string Failing;
  // The path of the element that shows the message, not the message itself. The text for a closed
  // port is in OutOfReach, and the text for a late answer is the same Slow for all screens.
  std::string Words;
  std::string OutOfReach;
};

class ServerTrouble : public OnlineTest {
 protected:
  /// From here on the game's requests go to that port, where the network waits only a moment for a reply.
  static void SendTo(const std::string& portSuffix) {
    auto address = NakamaClient::ServerData();
    address.Host = "127.0.0.1";
    // PortSuffix starts with the colon that goes before a port in a URL, and stoi would throw on
    // it. Dropping one character turns ":8080" into 8080.
    address.Port = std::stoi(portSuffix.substr(1));
    address.NetworkTimeout = 300ms;
    NakamaClient::Init(address);
  }
};

TEST_F(ServerTrouble, EveryScreenTellsAServerThatAnswersTooLateFromOneOutOfReach) {
  ExpectError("Nakama error");
  ExpectError("The chat didn't load");
  const std::string openClans = "open-city Megapolis\npress ClansButton\nwait-for NoGroupsText\n";
  const std::vector<Screen> screens = {
      {.Name = "leaderboards",
       .Before = "open-city Megapolis",
       .Failing = "press LeaderboardButton",
       .Words = "LeaderboardsPanel/Error/Message",
       .OutOfReach = "We couldn't load the leaderboard."},
      {.Name = "clans window",
       .Before = "open-city Megapolis",
       .Failing = "press ClansButton",
       .Words = "ErrorText/Message",
       .OutOfReach = ClansOutOfReach},
      {.Name = "clan search",
       .Before = openClans,
       .Failing = "press Refresh",
       .Words = "InternetErrorText/Message",
       .OutOfReach = ClansOutOfReach},
      {.Name = "clan creation",
       .Before =
           openClans + "press NewClan\npress ClanNameInput\ntype Owls\npress CreatePanel/MottoInput\ntype Ever higher",
       .Failing = "press Create",
       .Words = "ErrorPopup/Message",
       .OutOfReach = ClansOutOfReach},
      {.Name = "cloud save",
       .SignedIn = true,
       .Before = "press Settings\npress CloudSave\nwait-for CloudSettingsScreen/Load",
       .Failing = "press CloudSettingsScreen/Load",
       .Words = "CloudErrorPopup/Message",
       .OutOfReach = "We couldn't reach the server, or it has no saved game to give us. Your cities here are safe."},
  };

  const Testing::ScriptedServer silent("");
  std::string refused;
  {
    // The block ends this server's life and so closes its port, while the copied suffix lives on.
    // The silent server stays in the outer scope because its port has to be open through the whole
    // loop.
    const Testing::ScriptedServer closed("");
    refused = closed.PortSuffix();
  }
  for (const Screen& screen : screens) {
    // The first pair fixes the element type as a string with a const char*, hence the c_str(). The
    // pointer stays valid because the screen outlives the inner loop.
    for (const auto& [port, words] : {std::pair{silent.PortSuffix(), Slow}, {refused, screen.OutOfReach.c_str()}}) {
      SCOPED_TRACE(screen.Name + (port == refused ? ", out of reach" : ", slow"));
      // Clans open at 5 crowns, and one costs 300 gems.
      NewGame("Ada", {.Crowns = 6, .Gems = 400});
      if (screen.SignedIn) SignIn("ada");
      Play(screen.Before);
      SendTo(port);
      // A script step that throws fails this round alone, and the remaining screens are still
      // tried.
      EXPECT_NO_THROW(Play(screen.Failing + "\nwait-for " + screen.Words + " " + words));
    }
  }
}

}  // namespace
}  // namespace Crownspire::Cloud
