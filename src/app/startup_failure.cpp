/*
 * Writes to the standard error first, as the message window holds up the call; the notification is
 * only its fallback.
 */
#include "app/startup_failure.h"

#include <iostream>

#include "engine/platform/message_window.h"
#include "services/device/desktop.h"

namespace Crownspire {

void ReportStartupFailure(const std::string& text) {
  std::cerr << "crownspire: " << text << '\n';
  constexpr const char* Title = "Crownspire can't start";
  if (!MessageWindow::ShowError(Title, text)) Services::Desktop::ShowNotification({.Title = Title, .Body = text});
}

}  // namespace Crownspire
