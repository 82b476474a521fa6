/*
 * Estimates how fast a player gathers crowns across the shipped cities. PlayAllCities runs each
 * city's simulator once, to its end, and keeps only the income rows; from there the pace is
 * arithmetic on those rows. Each city has its own Capital, which sets what it earns, while the
 * crowns of all the cities together decide which of them are open. SecondsToReach then searches
 * the finished points.
 */
#include "balance/pace.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "balance/game_simulator.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/time_helper.h"
#include "game/tower/settings/building_settings.h"

namespace Crownspire::Simulation {
namespace {

using Utils::TimeHelper::SecondsInDay;

constexpr double SecondsInHour = 3600;
constexpr int SimulatedCrowns = 60;

struct City {
  int UnlockPrice = 0;
  /// By the city's whole crowns.
  std::vector<LevelIncome> Levels;
  double Capital = 0;

  float Crowns() const { return Utils::ScoreSystem::CrownsOfCapital(Capital); }

  /// A player spends along the way, so between two crowns the income grows from one row to the next.
  double Income(double LevelIncome::*kind) const {
    // Row n holds the income at n crowns, so the power of ten picks the row. With 5000 coins the
    // power is 3.7, and between rows of 100 and 200 the income is 100 * 2^0.7, about 162. Past the
    // last row it stays at that row's value. At least two rows are needed, as the subtraction is
    // unsigned.
    const double power = std::log10(std::max(Capital, 1.0));
    const std::size_t level = std::min<std::size_t>(power, Levels.size() - 2);
    const double from = Levels[level].*kind;
    // Growth by a ratio can't start from zero, so a row without income pays nothing until the next
    // row is reached.
    return from == 0 ? 0 : from * std::pow(Levels[level + 1].*kind / from, std::min(power - level, 1.0));
  }
};

City SimulateCity(const Locations::LocationInfo& location, const PlayerHabits& habits) {
  GameSimulator simulator;
  simulator.LocationName = location.Name;
  simulator.TargetPrestige = SimulatedCrowns;
  simulator.CoinsByTowerGame = CoinsOfTowerGame(location.Name, habits.BlocksPerGame);
  simulator.Simulate();
  while (simulator.IsRunning()) simulator.Step();

  City city{location.UnlockPrice, simulator.Levels()};
  // The row for zero crowns goes in front, so that a row's index equals its crowns.
  city.Levels.insert(city.Levels.begin(), {0, simulator.CoinsByTowerGame, 0});
  return city;
}

double AllCrowns(const std::vector<City>& cities) {
  double crowns = 0;
  for (const City& city : cities) crowns += city.Crowns();
  return crowns;
}

}  // namespace

double CoinsOfTowerGame(const std::string& city, int blocks) {
  const Locations::LocationInfo* location = Locations::LocationsList::Shipped().GetByName(city);
  if (location == nullptr) throw std::invalid_argument("Select location");
  const Tower::BuildingSettings& tower = *location->BuilderSettings;
  const Utils::Formula* hits[] = {&tower.NormalHitCoins, &tower.GoodHitCoins, &tower.PerfectHitCoins};
  double coins = 0;
  // Block 1 is a Good hit, block 2 a Perfect one and block 3 a Normal one; 12 blocks make four of
  // each.
  for (int block = 1; block <= blocks; ++block) coins += hits[block % std::size(hits)]->GetDoubleValue(block);
  return coins;
}

std::vector<PacePoint> PlayAllCities(const PlayerHabits& habits) {
  std::vector<City> cities;
  for (const auto& location : Locations::LocationsList::Shipped().Locations) {
    cities.push_back(SimulateCity(location, habits));
  }

  std::vector<PacePoint> pace = {{}};
  const auto comeBackAfter = [&](double seconds, int gamesInEach, int gamesInNewest) {
    // The crowns are taken before anything is earned, so a city that this visit pays for opens at
    // the next one.
    const double crowns = AllCrowns(cities);
    const auto isOpen = [crowns](const City& city) { return city.UnlockPrice <= crowns; };
    // The newest city is the last open one in the list's order. At least one city must be open
    // from the start, or there is nothing to point at.
    const City* newest = &*std::find_if(cities.rbegin(), cities.rend(), isOpen);
    for (City& city : cities) {
      if (!isOpen(city)) continue;
      // Passive income stops growing after a day away. It is added before the games, which
      // therefore pay by the raised capital, each a little more than the last.
      city.Capital += city.Income(&LevelIncome::AutoCollectedCps) * std::min<double>(seconds, SecondsInDay);
      const int games = &city == newest ? gamesInNewest : gamesInEach;
      for (int game = 0; game < games; ++game) city.Capital += city.Income(&LevelIncome::CoinsPerTowerGame);
    }
    pace.push_back({pace.back().Seconds + seconds, AllCrowns(cities)});
  };
  for (int game = 0; game < habits.GamesInFirstHour; ++game) {
    comeBackAfter(SecondsInHour / habits.GamesInFirstHour, 0, 1);
  }
  for (int visit = 0; visit < habits.Days * habits.VisitsPerDay; ++visit) {
    // With the default habits that is 240 visits, 21600 seconds apart.
    comeBackAfter(static_cast<double>(SecondsInDay) / habits.VisitsPerDay, habits.GamesPerVisit, habits.GamesPerVisit);
  }
  return pace;
}

std::optional<double> SecondsToReach(const std::vector<PacePoint>& pace, double crowns) {
  // The answer is the time of a whole game or visit, not a moment between two of them.
  const auto found = std::ranges::find_if(pace, [crowns](const PacePoint& point) { return point.Crowns >= crowns; });
  return found != pace.end() ? std::optional(found->Seconds) : std::nullopt;
}

}  // namespace Crownspire::Simulation
