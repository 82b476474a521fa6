#pragma once

namespace Crownspire::Drive {

class Player;

/// Plays this many random taps, drags, back keys, typed lines, focus losses and absences, drawn from the player's
/// seed. Fails on an error in the log, and when it has been stuck on one screen for too long.
void RunMonkey(Player& player, int inputs);

}  // namespace Crownspire::Drive
