#pragma once

#include <memory>

#include "engine/render/viewport.h"

namespace Crownspire {

class GlSurface;
class Renderer;
class VideoSystem;

/// What `Display` speaks of. There is at most one; with none, `Display` acts as an `OffscreenScreen` of the usual size.
class Screen {
 public:
  Screen();
  virtual ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  virtual Viewport View() const = 0;
  virtual Renderer& GetRenderer() = 0;
};

/// The window's twin for the driver and the tests. It needs no display, and no GL until the first screenshot.
class OffscreenScreen : public Screen {
 public:
  OffscreenScreen(int width, int height);
  ~OffscreenScreen() override;

  Viewport View() const override { return view_; }
  Renderer& GetRenderer() override;

 private:
  Viewport view_;
  std::unique_ptr<VideoSystem> video_;
  std::unique_ptr<GlSurface> surface_;
};

}  // namespace Crownspire
