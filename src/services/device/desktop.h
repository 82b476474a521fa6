#pragma once

#include <string>

#include "services/reminders/local_notifications.h"

/// What the Linux desktop does for the game. Its helper programs are started directly, never through a shell, and a
/// desktop that lacks one costs only a warning.
namespace Crownspire::Services::Desktop {

/// Opens an http, https, mailto or file address with the system's handler, and refuses anything else.
bool OpenLink(const std::string& address);

bool ShowNotification(const NotificationContent& content);

/// The decimal mark of the user's locale.
char DecimalMark();

}  // namespace Crownspire::Services::Desktop
