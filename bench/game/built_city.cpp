/*
 * Prepares the state that city benchmarks start from. The save is written before the city is
 * opened, so that Megapolis comes up fully built.
 */
#include "game/built_city.h"

#include "base/log.h"
#include "drive/player.h"
#include "drive/prepared_save.h"

namespace Crownspire::Bench {

void WriteBuiltSave(Drive::Player& player) {
  Log::SetConsoleLevel(Log::Level::Warning);
  Drive::SaveRecipe recipe = Drive::SaveRecipe::Rich();
  recipe.Wonders = 12;
  Drive::WriteSave(player, recipe);
}

void OpenBuiltMegapolis(Drive::Player& player) {
  WriteBuiltSave(player);
  Drive::OpenCity(player, "Megapolis");
}

}  // namespace Crownspire::Bench
