#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace Crownspire {

class World;

/// The running engine: its objects, clocks and frame. There is one at a time, and it neither draws nor waits, so the
/// window, the driver and the tests all step the same thing.
class Runtime {
 public:
  struct Options {
    Application App;
    Time::Source Clocks = Time::Source::System();
    std::uint64_t Seed = 1;
  };

  Runtime();
  explicit Runtime(Options options);
  /// Destroys every object, then runs the shutdown actions.
  ~Runtime();

  /// One frame: a due scene load, input, fixed steps, updates, tweens, routines, late updates, the frame's end.
  void Step(float deltaTime = Time::FrameTime);

  /// These tell the components, when the value changes.
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  /// Tells them that the game is back, after it stood still without warning, as when the machine slept.
  void ResumeAfterGap();
  bool IsPaused() const { return paused_; }
  /// Delivers focus lost, pause and quit, in that order.
  void Quit();

  /// Lets static state reset itself, so that the next runtime in this process starts clean. The newest runs first.
  static void AtShutdown(std::function<void()> action);
  /// Runs the action early in every frame, before input, for as long as this runtime lives.
  static void EveryFrame(std::function<void()> action);

 private:
  std::unique_ptr<World> world_;
  float unsimulatedTime_ = 0;
  bool focused_ = true;
  bool paused_ = false;
  bool quit_ = false;
};

}  // namespace Crownspire
