#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Crownspire::Simulation {

/// How the imagined player spends their time.
struct PlayerHabits {
  /// The first hour is played through, in the newest city.
  int GamesInFirstHour = 40;
  /// After it come short visits, each with a few tower games in every open city.
  int VisitsPerDay = 4;
  int GamesPerVisit = 2;
  /// A game's length, with Normal, Good and Perfect hits in turn.
  int BlocksPerGame = 12;
  int Days = 60;
};

/// The crowns of all cities after a game or a visit.
struct PacePoint {
  double Seconds = 0;
  double Crowns = 0;
};

/// What one tower game in that city pays before any modifier.
double CoinsOfTowerGame(const std::string& city, int blocks);

/// Plays all the cities side by side, each earning what its simulator run gives for the crowns that it has.
std::vector<PacePoint> PlayAllCities(const PlayerHabits& habits = {});
std::optional<double> SecondsToReach(const std::vector<PacePoint>& pace, double crowns);

}  // namespace Crownspire::Simulation
