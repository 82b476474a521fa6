/*
 * Puts text on the desktop's clipboard through SDL, once video is running.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

namespace Crownspire::Clipboard {

void SetText(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(text.c_str());
}

}  // namespace Crownspire::Clipboard
