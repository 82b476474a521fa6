#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "base/date_time.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/core/game_object.h"

namespace Crownspire {
class Game;
class OffscreenScreen;
}  // namespace Crownspire

namespace Crownspire::Drive {

/// The game didn't do what a step needed.
class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlayerOptions {
  /// A temporary folder unless it is given.
  std::string DataFolder;
  int Width = 540;
  int Height = 960;
  std::uint64_t Seed = 1;
  std::string Language = "en";
  std::string ServerUrl;
};

/// Plays the real game with no window, on a simulated clock, through real pointer events. Objects are named as for
/// `FindVisible`. The game is launched by the first step that needs it, so a save can be prepared before.
class Player {
 public:
  explicit Player(PlayerOptions options = {});
  ~Player();

  const PlayerOptions& Options() const { return options_; }
  bool IsRunning() const { return game_ != nullptr; }
  /// Starts the game, if it isn't running, and plays until the main menu is up.
  void Launch();
  /// Closes the game as its window would.
  void Quit();

  /// The clock stands still while a request is under way.
  void Step(int frames = 1);
  void Wait(double seconds);
  /// Fails when the condition, which `what` names, isn't met within that many seconds of the game's.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 20);
  /// Waits until the object is visible, and a moment more while it is still covered, fading or sliding.
  GameObject& WaitFor(std::string_view name, double seconds = 20);

  /// Fails when there is no such visible object.
  GameObject& Find(std::string_view name);
  /// Fails when the object is hidden or covered.
  void Tap(std::string_view name);
  /// Points are on the canvas.
  void TapAt(Vec2 point);
  /// Rests before letting go, so that nothing glides on.
  void Drag(Vec2 from, Vec2 to);
  /// Turns the wheel over the object's list until the object is in view.
  void ScrollTo(std::string_view name);
  /// Replaces the keyboard's line and presses Enter.
  void Type(std::string_view text);
  void Back();
  /// Leaves the game and comes back that much later. With the game closed, only the time passes.
  void Away(double seconds);
  void SetFocused(bool focused);
  /// Sets the device's clock forward or back; the server's keeps the true time.
  void ShiftDeviceClock(double seconds) { deviceClockError_ += TimeSpan::FromSeconds(seconds).Ticks; }
  DateTime TrueTime() const { return start_ + TimeSpan{elapsed_}; }

  /// Writes a PNG of the screen.
  void Shot(const std::string& path);

  /// From now on, errors in the log that contain this text are no failure.
  void ExpectError(std::string text);
  /// The other errors that were logged since the last call.
  std::vector<std::string> TakeErrors();

 private:
  void NoteError(std::string_view message);

  PlayerOptions options_;
  std::optional<Files::TemporaryFolder> temporaryFolder_;
  DateTime start_;
  /// Atomic, because the embedded server reads the time on its own threads.
  std::atomic<std::int64_t> elapsed_ = 0;
  std::atomic<std::int64_t> deviceClockError_ = 0;

  std::mutex errorsMutex_;
  std::vector<std::string> errors_;
  std::vector<std::string> expectedErrors_;
  Log::Listener logListener_;

  std::unique_ptr<OffscreenScreen> screen_;
  std::unique_ptr<Game> game_;
};

}  // namespace Crownspire::Drive
