#pragma once

#include <string>

#include "engine/platform/gl_surface.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"

union SDL_Event;

namespace Crownspire {

class Runtime;

/// The game's window on the desktop, and the main loop. Make it before the runtime, so that it outlives the objects.
class Window : public Screen {
 public:
  /// With no size it takes the one it had when it last closed, or one that fits the desktop. With a file, it opens
  /// where that file says it was, and keeps its place there when it closes. Throws one line for the player when there
  /// is no display or no GL.
  explicit Window(int width = 0, int height = 0, std::string placementFile = "");

  /// Plays until the window is closed, a signal arrives or the game asks to quit. Then it quits the runtime and
  /// flushes the preferences.
  void Run(Runtime& runtime);
  /// Draws the canvases and shows them.
  void Present();

  Viewport View() const override;
  Renderer& GetRenderer() override { return surface_.GetRenderer(); }

 private:
  void Handle(const SDL_Event& event, Runtime& runtime);
  void RememberPlacement() const;
  Vec2 ToCanvas(int x, int y) const;

  std::string placementFile_;
  VideoSystem video_{VideoSystem::Kind::Desktop};
  GlSurface surface_;
  DrawList list_;
};

}  // namespace Crownspire
