#pragma once

#include <memory>
#include <optional>
#include <utility>

struct SDL_Window;

namespace Crownspire {

class Renderer;

/// SDL's video system, for as long as this lives.
class VideoSystem {
 public:
  enum class Kind { Desktop, Offscreen };

  /// Throws when there is no display.
  explicit VideoSystem(Kind kind);
  ~VideoSystem();
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

/// An SDL window with its GL context and renderer.
class GlSurface {
 public:
  /// In the middle of the screen unless it is given the corner of its frame. Throws when the driver gives no context.
  GlSurface(int width, int height, std::optional<std::pair<int, int>> corner = std::nullopt);
  ~GlSurface();

  SDL_Window* Handle() const { return window_.get(); }
  Renderer& GetRenderer() const { return *renderer_; }

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace Crownspire
