/*
 * Owns the world and drives each frame in a fixed order: input, fixed updates, updates, tweens,
 * routines, late updates. It also passes on focus, pause and quit events, and at destruction takes
 * down the objects before the services that their hooks may use.
 */
#include "engine/core/runtime.h"

#include <deque>

#include "base/log.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace Crownspire {
namespace {

// After a stall the game advances by this much at most, which also bounds the fixed updates in one
// frame.
constexpr float MaxFrameTime = 0.1f;

Application application;
std::vector<std::function<void()>> shutdownActions;
// A deque, since adding at its end doesn't move the others: an action may register another while
// it runs.
std::deque<std::function<void()>> frameActions;

}  // namespace

Application& Application::Get() {
  return application;
}

Runtime::Runtime() : Runtime(Options{}) {}

Runtime::Runtime(Options options) : world_(std::make_unique<World>()) {
  application = options.App;
  Time::Start(std::move(options.Clocks));
  Random::Seed(options.Seed);
}

Runtime::~Runtime() {
  // An object's last hooks may create another, such as a manager on its first use.
  while (world_->Root().ChildCount() > 0) world_->DestroyRoots(true);
  world_->Limbo().DestroyChildrenNow();
  Tween::ClearAll();
  Routines::Clear();
  world_->EndFrame();
  Input::Reset();
  Scenes::Reset();
  frameActions.clear();
  while (!shutdownActions.empty()) {
    // Last registered, first run. Each is taken off before it runs, so it may register more.
    const auto action = std::move(shutdownActions.back());
    shutdownActions.pop_back();
    Log::Guarded("the shutdown", action);
  }
  Time::Start(Time::Source::System());
}

void Runtime::Step(float deltaTime) {
  Time::BeginFrame(std::min(deltaTime, MaxFrameTime));
  Scenes::Advance();
  world_->RunStarts();
  for (std::size_t i = 0; i < frameActions.size(); ++i) Log::Guarded("a frame action", frameActions[i]);
  Input::Dispatch();
  // The remainder carries over: with a fixed step of 0.02, a frame of 0.05 would run two updates
  // and leave 0.01.
  for (unsimulatedTime_ += Time::DeltaTime(); unsimulatedTime_ >= Time::FixedDeltaTime;
       unsimulatedTime_ -= Time::FixedDeltaTime) {
    world_->RunFixedUpdates();
  }
  world_->RunUpdates();
  Tween::AdvanceAll(Time::DeltaTime());
  Routines::RunFrameSteps();
  world_->RunLateUpdates();
  world_->RunStarts();
  Routines::RunEndOfFrameSteps();
  world_->EndFrame();
}

void Runtime::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) world_->SendFocus(focused);
}

void Runtime::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) world_->SendPause(paused);
}

void Runtime::ResumeAfterGap() {
  world_->SendPause(false);
  world_->SendFocus(true);
}

void Runtime::Quit() {
  if (std::exchange(quit_, true)) return;
  // Sent even to an unfocused game, which has played on since: the last save hangs on it.
  focused_ = false;
  // A paused game gets neither event again, just the quit.
  if (!paused_) world_->SendFocus(false);
  SetPaused(true);
  world_->SendQuit();
}

void Runtime::AtShutdown(std::function<void()> action) {
  shutdownActions.push_back(std::move(action));
}

void Runtime::EveryFrame(std::function<void()> action) {
  frameActions.push_back(std::move(action));
}

}  // namespace Crownspire
