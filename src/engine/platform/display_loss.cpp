#include "engine/platform/display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace Crownspire::DisplayLoss {
namespace {

std::function<void()> lastAction;

/// Xlib calls this from within the call that found the connection broken, and ends the process when it returns.
int Lost(Display*) {
  std::fputs("crownspire: the display went away, so the game saved and closed\n", stderr);
  if (const std::function<void()> action = std::exchange(lastAction, nullptr)) action();
  // What else would run at the exit may wait on the display.
  _exit(1);
}

}  // namespace

void OnLoss(std::function<void()> action) {
  lastAction = std::move(action);
  XSetIOErrorHandler(lastAction ? Lost : nullptr);
}

}  // namespace Crownspire::DisplayLoss
