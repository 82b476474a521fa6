#include "engine/platform/display_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <fmt/core.h>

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

std::optional<std::string> refusal;

int Refused(Display* display, XErrorEvent* event) {
  if (!refusal) {
    char text[200] = "";
    XGetErrorText(display, event->error_code, text, sizeof text);
    refusal = fmt::format("{} (request {}.{})", text, event->request_code, event->minor_code);
  }
  return 0;
}

void WaitForTheDisplay(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    XSync(info.info.x11.display, False);
  }
}

}  // namespace

std::optional<std::string> RefusalDuring(SDL_Window* const& window, const std::function<void()>& work) {
  refusal.reset();
  struct Restore {
    decltype(&Refused) previous;
    ~Restore() { XSetErrorHandler(previous); }
  } restore{XSetErrorHandler(Refused)};
  work();
  WaitForTheDisplay(window);
  return std::exchange(refusal, std::nullopt);
}

void OnLoss(std::function<void()> action) {
  lastAction = std::move(action);
  XSetIOErrorHandler(lastAction ? Lost : nullptr);
}

}  // namespace Crownspire::DisplayLoss
