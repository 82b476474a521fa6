/*
 * Harms the database file of the game's own server between launches and checks that the game
 * reports it once, keeps it and goes on with a fresh one.
 */
#include "base/files.h"
#include "game/support/game_test.h"
#include "server/server_options.h"

namespace Crownspire {
namespace {

class DamagedServerData : public GameTest {
 protected:
  std::string ServerFile() const { return Options().DataFolder + "/server/" + Server::SqliteFileName; }
};

// What the player can do with the game's own server: a board, a new clan, a gift and the income of a day away.
constexpr char UseEverything[] = R"(open-city Megapolis
press LeaderboardButton
wait-for MeRow
press LeaderboardsPanel/Close
wait-gone LeaderboardsPanel
press ClansButton
press NewClan
press ClanNameInput
type Owls
press CreatePanel/MottoInput
type Ever higher
press Create
wait-for ClanCard/Name Owls
back
away 86400
wait-for OfflineIncome/Sum
expect-no PassiveIncomePopup
press GiftButton
wait-for GiftReady
)";

TEST_F(DamagedServerData, IsSetAsideAndToldOnceAndTheFreshOneServesAtTheSameLaunch) {
  const struct {
    const char* Name;
    std::function<std::string(const std::string&)> Harm;
  } cases[] = {
      {"garbage", [](const std::string& bytes) { return std::string(bytes.size(), '\x5a'); }},
      {"cut in half", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
      {"cut after the header", [](const std::string& bytes) { return bytes.substr(0, 4096); }},
  };
  Play("save rich\nopen-city Megapolis\nwait 2\nquit");
  for (const auto& [name, harm] : cases) {
    SCOPED_TRACE(name);
    // Read again in each round, because the file is by then the fresh one that the last round
    // brought about.
    const std::string healthy = Files::Read(ServerFile()).value();
    Files::Write(ServerFile(), harm(healthy));
    Play("wait-for ServerResetPopup/Message\npress ServerResetPopup/Ok\nwait-gone ServerResetPopup");
    Play(UseEverything);
    // Harming the same bytes again gives the same result, so it can stand for the file as written.
    // A plain comparison keeps the raw bytes out of a failure message.
    EXPECT_TRUE(Files::Read(ServerFile() + ".bad") == harm(healthy)) << "the damaged file is kept as it was";
    // A further launch shows that the message doesn't return.
    Play("quit\nwait 2\nexpect-no ServerResetPopup\nquit");
    // Removed so that the next round can't pass on this round's copy.
    Files::Remove(ServerFile() + ".bad");
  }
}

}  // namespace
}  // namespace Crownspire
