#pragma once

namespace Crownspire::Drive {
class Player;
}

namespace Crownspire::Bench {

/// Megapolis on screen, with every city built and all twelve wonders standing. Only warnings and worse are logged.
void OpenBuiltMegapolis(Drive::Player& player);

}  // namespace Crownspire::Bench
