#pragma once

#include "engine/platform/gl_surface.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"

union SDL_Event;

namespace Crownspire {

class Runtime;

/// The game's window on the desktop, and the main loop. Make it before the runtime, so that it outlives the objects.
class Window : public Screen {
 public:
  /// With no size it fits itself to the desktop. Throws one line for the player when there is no display or no GL.
  explicit Window(int width = 0, int height = 0);

  /// Plays until the window is closed, a signal arrives or the game asks to quit. Then it quits the runtime and
  /// flushes the preferences.
  void Run(Runtime& runtime);
  /// Draws the canvases and shows them.
  void Present();

  Viewport View() const override;
  Renderer& GetRenderer() override { return surface_.GetRenderer(); }

 private:
  void Handle(const SDL_Event& event, Runtime& runtime);
  Vec2 ToCanvas(int x, int y) const;

  VideoSystem video_{VideoSystem::Kind::Desktop};
  GlSurface surface_;
  DrawList list_;
};

}  // namespace Crownspire
