#pragma once

#include "services/mobile_services.h"

/// The game's way to the device and its libraries. They are started once, and outlive a restart with another save.
namespace Crownspire::Utils::Mobile {

enum class Audience {
  /// Links and reminders stay off the desktop, as in tests.
  Nobody,
  /// They reach the desktop, and numbers take the decimal mark of the user's locale.
  Player
};

/// Starts the stand-ins that serve on a computer, unless services have been started already.
void Initialize(Audience audience = Audience::Nobody);
/// Starts them if need be.
Services::MobileServices& Get();

}  // namespace Crownspire::Utils::Mobile
