/*
 * Logs in as one bot after another and writes a random leaderboard entry for each. `GenerateBots`
 * starts the routine `PlayAll` and hands back the promise that it resolves with the number of
 * entries written. The turns can't overlap, because they share the one session of `NakamaClient`,
 * which is also the player's.
 */
#include "engine/core/random.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/online/bots/bot_roster.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"

namespace Crownspire::Cloud {
namespace {

/// In hundredths of a crown.
constexpr int MinScore = 1000;
constexpr int MaxScore = 4999;

std::string AnyOf(const std::vector<std::string>& texts) {
  // `at` throws when the list is empty.
  return texts.at(Random::Range(0, static_cast<int>(texts.size())));
}

Promise<> PlayTurn(const std::string& id, const BotRoster& roster) {
  // The upper bound is exclusive, hence the 1 added: scores run from 1000 to 4999.
  const auto write = [name = AnyOf(roster.Names), avatar = AnyOf(roster.Avatars), country = AnyOf(roster.Countries),
                      score = Random::Range(MinScore, MaxScore + 1)] {
    return NakamaClient::WriteLeaderboardValue(CloudService::TopPrestigeLeaderboardId, score, name, avatar, country);
  };
  // Disconnects after a failure too, so that the next bot starts without this one's session.
  return NakamaClient::CustomLogin(id).Then(write).Finally(NakamaClient::Disconnect);
}

// Takes the roster by value, as the routine outlives the call that started it.
Routine PlayAll(BotRoster roster, Promise<int> done) {
  NakamaClient::Disconnect();
  co_await NextFrame{};
  int written = 0;
  for (const std::string& id : roster.Ids) {
    const Promise<> turn = PlayTurn(id, roster);
    while (turn.IsPending()) co_await NextFrame{};
    // A failed turn isn't counted, and the loop goes on to the next id.
    turn.Then([&written] { ++written; });
  }
  Log::Info("Complete");
  done.Resolve(written);
}

}  // namespace

BotRoster BotRoster::WithIds(std::vector<std::string> ids) {
  const Json data = Utils::ResourceLoader::ReadData("Bots");
  return {std::move(ids), data["Names"].AsList<std::string>(), data["Avatars"].AsList<std::string>(),
          data["Countries"].AsList<std::string>()};
}

Promise<int> CloudService::GenerateBots(const BotRoster& roster) {
  const Promise<int> done;
  bots_ = StartRoutine(PlayAll(roster, done));
  return done;
}

}  // namespace Crownspire::Cloud
