#include <signal.h>

#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

SERVER_SUITE(Program);

TEST_P(Program, AcknowledgedWritesSurviveAKillAndSigtermStopsItCleanly) {
  server_.reset();
  std::optional<ServerProcess> process(std::in_place, folder_.Path(), options_.DatabaseUrl);
  client_ = &ClientOf(process->Url, process->ServerKey);
  std::vector<Session> players;
  for (int number = 0; number < 8; ++number) players.push_back(Login(std::to_string(number)));

  // Every player keeps writing ever higher scores, so the kill lands in the middle of some.
  std::vector<int> acknowledged(players.size());
  std::size_t cutOff = 0;
  std::function<void(std::size_t)> writeNext = [&](std::size_t player) {
    const auto write = client_->Call(players[player], Score(PrestigeBoardId, acknowledged[player] + 1));
    write.Catch([&](const std::exception&) { ++cutOff; }).Then([&, player] {
      ++acknowledged[player];
      writeNext(player);
    });
  };
  for (std::size_t player = 0; player < players.size(); ++player) writeNext(player);
  PollUntil([&] { return std::ranges::min(acknowledged) >= 20; });
  process->Stop(SIGKILL);
  PollUntil([&] { return cutOff == players.size(); });

  process.emplace(folder_.Path(), options_.DatabaseUrl);
  client_ = &ClientOf(process->Url, process->ServerKey);
  for (std::size_t player = 0; player < players.size(); ++player) {
    const auto page = Do(players[player], ListRecords{std::string(PrestigeBoardId), {players[player].UserId()}});
    EXPECT_GE(std::stoi(page.OwnerRecords.at(0).Score), acknowledged[player]);
  }

  Ear& ear = Listen(players[0]);
  EXPECT_EQ(process->Stop(SIGTERM), 0);
  PollUntil([&] { return !ear.Socket->IsConnected(); });
  EXPECT_THAT(process->Output(), testing::Not(HasSubstr(process->ServerKey)));
}

}  // namespace
}  // namespace Crownspire::Testing
