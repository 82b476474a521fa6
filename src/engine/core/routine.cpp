/*
 * Runs coroutines in steps, from a list that the runtime walks twice a frame. Each entry is a
 * stack with the innermost routine on top. A `co_await` notes on the entry what it waits for and
 * suspends; the walk resumes the entries that are due and removes the stopped ones at its end.
 */
#include "engine/core/routine.h"

#include <vector>

#include "base/log.h"
#include "engine/core/time.h"

namespace Crownspire {

struct RunningRoutine {
  /// The routine that was started, then those that it waits for.
  std::vector<Routine> Stack;
  std::function<bool()> Condition;
  int WaitingSinceFrame = 0;
  bool WaitsForEndOfFrame = false;
  bool Stopped = false;

  // Innermost first, since a routine may refer to locals of the one that awaits it, and the
  // condition may refer to either.
  ~RunningRoutine() {
    Condition = nullptr;
    while (!Stack.empty()) Stack.pop_back();
  }

  void Push(Routine routine) {
    routine.GetFrame().promise().Running = this;
    Stack.push_back(std::move(routine));
  }

  /// Runs until the innermost routine waits for time to pass, or the outermost has ended.
  void Resume() {
    Condition = nullptr;
    WaitsForEndOfFrame = false;
    while (!Stopped) {
      const Routine::Frame frame = Stack.back().GetFrame();
      frame.resume();
      if (frame.done()) {
        // The error ends the whole stack: it goes to `ResumeIfReady`, not into the routine that
        // was waiting.
        if (frame.promise().Error) std::rethrow_exception(frame.promise().Error);
        Stack.pop_back();
        if (Stack.empty()) Stopped = true;
      } else if (Stack.back().GetFrame() == frame) {
        break;
      }
    }
    // Keeps a routine that already ran in this frame from being resumed again by `RunFrameSteps`.
    WaitingSinceFrame = Time::FrameCount();
  }

  void ResumeIfReady() {
    const bool succeeded = Log::Guarded("a routine", [this] {
      if (!Condition || Condition()) Resume();
    });
    if (!succeeded) Stopped = true;
  }
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> running;

template <class IsDue>
void ResumeAll(IsDue isDue) {
  // The count is taken beforehand, so routines started during the walk are left for a later one,
  // and the index survives growth of the list.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    RunningRoutine& routine = *running[i];
    if (!routine.Stopped && isDue(routine)) routine.ResumeIfReady();
  }
  std::erase_if(running, [](const auto& routine) { return routine->Stopped; });
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && !routine->Stopped;
}

void RoutineHandle::Stop() const {
  // Only sets the flag, since a routine may stop itself while its frame is still executing.
  if (const auto routine = routine_.lock()) routine->Stopped = true;
}

using Promised = Routine::promise_type;

Promised::Wait Promised::await_transform(NextFrame) {
  return {false};
}

Promised::Wait Promised::await_transform(EndOfFrame) {
  Running->WaitsForEndOfFrame = true;
  return {false};
}

Promised::Wait Promised::await_transform(WaitSeconds wait) {
  Running->Condition = [end = Time::GameTime() + wait.Seconds] { return Time::GameTime() >= end; };
  return {false};
}

Promised::Wait Promised::await_transform(Routine&& inner) {
  Running->Push(std::move(inner));
  return {false};
}

Promised::Wait Promised::await_transform(const RoutineHandle& other) {
  return Until([other] { return !other.IsRunning(); });
}

Promised::Wait Promised::Until(std::function<bool()> condition) {
  // A condition that already holds doesn't suspend, so the routine goes on in the same step.
  if (condition()) return {true};
  Running->Condition = std::move(condition);
  return {false};
}

namespace Routines {

RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned) {
  const auto started = running.emplace_back(std::make_shared<RunningRoutine>());
  started->Push(std::move(routine));
  owned.emplace_back(started);
  started->ResumeIfReady();
  return RoutineHandle(started);
}

void RunFrameSteps() {
  ResumeAll([](const RunningRoutine& routine) {
    return !routine.WaitsForEndOfFrame && routine.WaitingSinceFrame != Time::FrameCount();
  });
}

void RunEndOfFrameSteps() {
  ResumeAll([](const RunningRoutine& routine) { return routine.WaitsForEndOfFrame; });
}

void Clear() {
  running.clear();
}

}  // namespace Routines
}  // namespace Crownspire
