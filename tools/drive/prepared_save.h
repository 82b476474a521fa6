#pragma once

#include "game/economy/saves/save_data.h"

namespace Crownspire::Drive {

class Player;

/// A game whose tutorials are done and that has no popup waiting. Numbers for cities hold for each of them.
struct SaveRecipe {
  int Crowns = 0;
  double Coins = 0;
  int Gems = 0;
  /// The level of every city's buildings, which stand where the catalog suggests. At 0 none is placed.
  int Level = 0;
  /// How many wonders stand in the first city, at level 1.
  int Wonders = 0;
  /// The unused cards of every wonder.
  int Cards = 0;

  /// Every city unlocked and built, with plenty to spend.
  static SaveRecipe Rich() {
    return {.Crowns = 20, .Coins = 1e15, .Gems = 5000, .Level = 10, .Wonders = 3, .Cards = 1};
  }
};

/// Its income periods begin at `now`.
Saves::OnlineSaveData MakeSave(const SaveRecipe& recipe, DateTime now);

/// Closes the game if it runs, and stores the save for the next launch, with the privacy question answered.
void WriteSave(Player& player, const Saves::OnlineSaveData& save);
void WriteSave(Player& player, const SaveRecipe& recipe);

/// Goes to a city without the chooser, locked or not, and plays until it is shown.
void OpenCity(Player& player, std::string_view name);

}  // namespace Crownspire::Drive
