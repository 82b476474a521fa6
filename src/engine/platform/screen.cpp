/*
 * Keeps track of the one screen there may be and answers for `Display` through it, with a size and
 * a temporary screen to fall back on when there is none.
 */
#include "engine/platform/screen.h"

#include <optional>
#include <stdexcept>

#include "engine/platform/gl_surface.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace Crownspire {
namespace {

constexpr int UsualWidth = 540;
constexpr int UsualHeight = 960;

Screen* current = nullptr;

}  // namespace

Screen::Screen() {
  // Throwing before the assignment leaves the first screen registered, as the destructor of the
  // failed one never runs.
  if (current != nullptr) throw std::logic_error("There already is a screen");
  current = this;
}

Screen::~Screen() {
  current = nullptr;
}

OffscreenScreen::OffscreenScreen(int width, int height) : view_(Viewport::Fit(width, height)) {}

OffscreenScreen::~OffscreenScreen() = default;

Renderer& OffscreenScreen::GetRenderer() {
  // The video system must come before the surface. Both are kept for later screenshots.
  if (!video_) video_ = std::make_unique<VideoSystem>(VideoSystem::Kind::Offscreen);
  // Screenshots are drawn into a buffer of their own, so the surface's size doesn't matter.
  if (!surface_) surface_ = std::make_unique<GlSurface>(16, 16);
  return surface_->GetRenderer();
}

Vec2 Display::PixelSize() {
  const Viewport view = current != nullptr ? current->View() : Viewport::Fit(UsualWidth, UsualHeight);
  return {static_cast<float>(view.Width), static_cast<float>(view.Height)};
}

Bitmap Display::Capture(int maxSortOrder) {
  std::optional<OffscreenScreen> standIn;
  if (current == nullptr) standIn.emplace(UsualWidth, UsualHeight);
  Renderer& renderer = current->GetRenderer();
  DrawList list;
  list.Begin(current->View().PixelsPerUnit());
  Canvas::DrawAll(list, maxSortOrder);
  return renderer.Capture(list);
}

}  // namespace Crownspire
