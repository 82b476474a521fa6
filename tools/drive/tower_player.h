#pragma once

#include <string_view>

/// Playing the tower game, by taps on the sky.
namespace Crownspire::Drive {

class Player;

/// Starts a game in that city's tower without going through the city.
void OpenTower(Player& player, std::string_view city);
/// Taps when the moving block is nearest to that offset from the top block along its sweep, in tower units. A fast
/// block gets a few passes to come close.
void Drop(Player& player, float offset);
/// Taps when the moving block is clear of the tower.
void DropMiss(Player& player);
/// From the game-over screen, closing the ad that may come first.
void Replay(Player& player);

}  // namespace Crownspire::Drive
