#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/assets/asset_bundle.h"
#include "engine/audio/audio.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/platform/display_loss.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window_placement.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/user_folders.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace Crownspire {
namespace {

constexpr int PausedWaitMilliseconds = 200;

/// Unlike the standard steady clock, this one runs on while the machine sleeps.
double Now() {
  timespec time{};
  clock_gettime(CLOCK_BOOTTIME, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// The screen that the window was last on, or the first.
int DisplayFor(const std::optional<WindowPlacement>& remembered) {
  for (int display = 0; remembered && display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
    const DesktopBox box{bounds.x, bounds.y, bounds.w, bounds.h};
    if (box.Contains(remembered->X + remembered->Width / 2, remembered->Y + remembered->Height / 2)) return display;
  }
  return 0;
}

GlSurface OpenSurface(int width, int height, const std::string& placementFile) {
  const std::optional<WindowPlacement> remembered =
      placementFile.empty() ? std::nullopt : WindowPlacement::Read(placementFile);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(DisplayFor(remembered), &usable) != 0) usable = {0, 0, 540, 1024};
  const WindowPlacement placement =
      WindowPlacement::Choose(remembered, width, height, {usable.x, usable.y, usable.w, usable.h});
  return {placement.Width, placement.Height, std::pair(placement.X, placement.Y)};
}

/// Desktops show it at 128 pixels at most, so it comes from the smallest sprites, with a quarter of the pixels to read.
void SetIcon(SDL_Window* window) {
  const auto sprites = AssetBundle::Open("sprites.v25");
  auto icon = Bitmap::FromPng(sprites ? sprites->Read("ui/app_icon.png").value_or("") : "");
  if (!icon) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->Pixels.data(), icon->Width, icon->Height, 32,
                                                            icon->Width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void SetPaused(Runtime& runtime, bool paused) {
  if (paused == runtime.IsPaused()) return;
  if (paused) runtime.SetFocused(false);
  runtime.SetPaused(paused);
  if (!paused) runtime.SetFocused(true);
  Audio::SetSuspended(paused);
  PrefFiles::Flush();
}

void HandleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (!runtime.IsPaused()) runtime.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetPaused(runtime, true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetPaused(runtime, false); break;
    default: break;
  }
}

/// For a second launch of the game, which finds this one running: hidden or minimised, it comes back, on top.
void ComeForward(SDL_Window* window) {
  SDL_ShowWindow(window);
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window);
  SDL_RaiseWindow(window);
}

/// The editor has one line, so it gets the clipboard's first.
void Paste() {
  char* clipboard = SDL_GetClipboardText();
  const std::string_view text = clipboard;
  Input::PostText(text.substr(0, text.find_first_of("\r\n")));
  SDL_free(clipboard);
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_BACKSPACE) Input::PostKey(Key::Backspace);
  if (event.repeat != 0) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::PostKey(Key::Back);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::PostKey(Key::Enter);
  if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) Paste();
}

/// The desktop's input method stays out of the way unless a line is being typed.
void SyncTextInput() {
  const bool typing = Keyboard::Current() != nullptr;
  if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) (typing ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

Window::Window(int width, int height, std::string placementFile)
    : placementFile_(std::move(placementFile)), surface_(OpenSurface(width, height, placementFile_)) {
  constexpr int SmallestHeight = WindowPlacement::SmallestHeight;
  SDL_SetWindowMinimumSize(surface_.Handle(), SmallestHeight * 9 / 16, SmallestHeight);
  SetIcon(surface_.Handle());
  // This only prevents tearing. Not every driver waits, so the loop keeps its own pace.
  SDL_GL_SetSwapInterval(1);
}

void Window::Run(Runtime& runtime) {
  // As when the window is closed, but for the window itself.
  DisplayLoss::OnLoss([&runtime] {
    runtime.Quit();
    PrefFiles::Flush();
  });
  FramePacer pacer(Now());
  while (!Application::Get().QuitRequested) {
    const bool wasPaused = runtime.IsPaused();
    if (wasPaused) {
      SDL_WaitEventTimeout(nullptr, PausedWaitMilliseconds);
      pacer = FramePacer(Now());
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsToWait(Now())));
    const FramePacer::Due due = pacer.Take(Now());
    if (due.AfterGap && !wasPaused) runtime.ResumeAfterGap();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, runtime);
    if (UserFolders::TakeShowRequest()) ComeForward(surface_.Handle());
    if (runtime.IsPaused()) continue;

    for (int update = 0; update < due.Updates; ++update) runtime.Step();
    SyncTextInput();
    Present();
  }
  DisplayLoss::OnLoss(nullptr);
  RememberPlacement();
  runtime.Quit();
  PrefFiles::Flush();
}

/// A maximised or minimised window keeps the place that it had before.
void Window::RememberPlacement() const {
  SDL_Window* window = surface_.Handle();
  if (placementFile_.empty()) return;
  if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return;
  WindowPlacement placement;
  SDL_GetWindowPosition(window, &placement.X, &placement.Y);
  SDL_GetWindowSize(window, &placement.Width, &placement.Height);
  // It is opened at its frame's corner, which the window manager puts where it is asked to.
  int top = 0;
  int left = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
    placement.X -= left;
    placement.Y -= top;
  }
  placement.Write(placementFile_);
}

void Window::Present() {
  int height = 0;
  SDL_GL_GetDrawableSize(surface_.Handle(), nullptr, &height);
  const Viewport view = View();
  list_.Begin(view.PixelsPerUnit());
  Canvas::DrawAll(list_);
  GetRenderer().Draw(list_, view, height);
  SDL_GL_SwapWindow(surface_.Handle());
}

Viewport Window::View() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(surface_.Handle(), &width, &height);
  return Viewport::Fit(width, height);
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
  switch (event.type) {
    case SDL_QUIT: Application::Get().QuitRequested = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window, runtime); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PostPointerDown(ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PostPointerUp(ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: Input::PostPointerMove(ToCanvas(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
      Input::PostWheel(ToCanvas(event.wheel.mouseX, event.wheel.mouseY),
                       event.wheel.preciseY != 0 ? event.wheel.preciseY : -event.wheel.preciseX);
      break;
    case SDL_KEYDOWN: HandleKey(event.key); break;
    case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
    default: break;
  }
}

/// The pointer's place comes in the desktop's points, which on a HiDPI screen are larger than pixels.
Vec2 Window::ToCanvas(int x, int y) const {
  int points = 0;
  int pixels = 0;
  SDL_GetWindowSize(surface_.Handle(), nullptr, &points);
  SDL_GL_GetDrawableSize(surface_.Handle(), nullptr, &pixels);
  const float pixelsPerPoint = static_cast<float>(pixels) / static_cast<float>(std::max(points, 1));
  return View().ToCanvas(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * pixelsPerPoint);
}

}  // namespace Crownspire
