#pragma once

#include <fmt/core.h>

#include "drive/inspector.h"
#include "engine/core/time.h"
#include "game/clans/clans_service.h"
#include "game/economy/modifiers/modificator_system.h"
#include "game/economy/score/score_system.h"
#include "game/support/online_test.h"

namespace Crownspire::Clans {

/// Games whose players have the crowns for clans.
class ClansTest : public OnlineTest {
 protected:
  static constexpr int StartGems = 400;
  /// From the main menu.
  static constexpr char OpenClans[] = "open-city Megapolis\npress ClansButton\n";

  /// The player has five times as many crowns in all.
  void NewPlayer(const std::string& name, int crownsPerCity = 6, int gems = StartGems) {
    NewGame(name, {.Crowns = crownsPerCity, .Gems = gems});
  }

  /// These two go round the screens.
  ClanInfo Found(const std::string& name) { return Await(ClansService::CreateClan(name, "Ever higher")); }
  void Join(const ClanInfo& clan) { Await(ClansService::JoinToClan(clan.Id)); }

  std::string TextOf(std::string_view name) { return Drive::TextsOf(Player().WaitFor(name)).at(0); }
  static ClansService& Service() { return *ClansService::Instance(); }
  static int Gems() { return Utils::ScoreSystem::Instance()->Gems(); }
  /// The multiplier of all coins that is in force.
  static double CoinBonus() {
    return Locations::ModificatorSystem::Instance()->GetGlobalModsValue(Enums::ModificatorTypes::AllCoins,
                                                                        Time::UtcNow());
  }
};

}  // namespace Crownspire::Clans
