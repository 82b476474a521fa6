/*
 * Starts SDL's video system and opens a window with an OpenGL ES 3 context and a renderer, turning
 * each failure into an exception with a text for the player. A `VideoSystem` has to exist before a
 * `GlSurface` is made and has to outlive it, since quitting video takes SDL's windows along.
 */
#include "engine/platform/gl_surface.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/display_loss.h"
#include "engine/render/renderer.h"

namespace Crownspire {
namespace {

constexpr const char* NoDisplay = "Can't open a window: there is no display. Start the game from a desktop.";

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && value[0] != '\0';
}

}  // namespace

VideoSystem::VideoSystem(Kind kind) {
  const bool offscreen = kind == Kind::Offscreen;
  // On a desktop, SDL turns SIGINT and SIGTERM into the same event as closing the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // At normal priority, the environment variable of the same name would win over this hint.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // `SDL_GetHint` also sees the environment, so a driver chosen there skips both checks for a
  // display, as the offscreen kind does.
  const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  // Asked all the same, SDL's drivers would print complaints of their own.
  if (!driverWasChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) throw std::runtime_error(NoDisplay);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) throw std::runtime_error(std::string("Can't open a window: ") + SDL_GetError());

  // When the display doesn't answer, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!driverWasChosen && (driver == "offscreen" || driver == "dummy")) {
    // The destructor doesn't run when the constructor throws, so the start is undone here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(NoDisplay);
  }
}

VideoSystem::~VideoSystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(int width, int height, std::optional<std::pair<int, int>> corner)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  // SDL chooses the window's pixel format from these attributes, so they must be set before it is
  // created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Plain variables: clang 14 can't capture a structured binding in a lambda.
  const std::pair<int, int> place =
      corner.value_or(std::pair(int{SDL_WINDOWPOS_CENTERED}, int{SDL_WINDOWPOS_CENTERED}));
  const int x = place.first;
  const int y = place.second;
  // `RefusalDuring` holds a reference to this and reads it after the work, when the lambda has
  // filled it in.
  SDL_Window* made = nullptr;
  const auto refusal = DisplayLoss::RefusalDuring(made, [&] {
    window_.reset(SDL_CreateWindow("Crownspire", x, y, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    made = window_.get();
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  });
  // Without a window no context is tried, so this one check covers both failures.
  if (!context_) {
    const std::string why = refusal ? "The display refused it: " + *refusal : std::string(SDL_GetError());
    throw std::runtime_error(
        "Can't draw: the game needs OpenGL ES 3, which this system's graphics driver doesn't give. " + why);
  }
  // SDL makes a new context current, so the renderer is built with one in place.
  renderer_ = std::make_unique<Renderer>();
}

// Members go in reverse order: the renderer while its context still exists, then the context, then
// the window.
GlSurface::~GlSurface() = default;

}  // namespace Crownspire
