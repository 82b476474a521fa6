/*
 * Shows an error box through SDL, with no parent, so no window needs to exist.
 */
#include "engine/platform/message_window.h"

#include <SDL.h>

namespace Crownspire::MessageWindow {

bool ShowError(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace Crownspire::MessageWindow
