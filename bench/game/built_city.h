#pragma once

namespace Crownspire::Drive {
class Player;
}

namespace Crownspire::Bench {

/// Stores a save with every city built and all twelve wonders standing. Only warnings and worse are logged from then
/// on.
void WriteBuiltSave(Drive::Player& player);

/// That save, with Megapolis on screen.
void OpenBuiltMegapolis(Drive::Player& player);

}  // namespace Crownspire::Bench
