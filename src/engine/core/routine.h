#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Crownspire {

struct RunningRoutine;

/// What a routine can `co_await`, besides another routine or the handle of a running one.
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
  float Seconds;
};
/// The condition is tested at once and then once a frame. Give it a named lambda or one that captures only `this`,
/// references and numbers: g++ 12 destroys the temporaries of a `co_await` twice.
template <class Condition>
struct WaitUntil {
  explicit WaitUntil(Condition condition) : IsMet(std::move(condition)) {}
  Condition IsMet;
};

/// Lets whoever started a routine stop it or wait for it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

/// Work spread over frames, started with `Component::StartRoutine`. Write one as a member function that takes its
/// arguments by value; a lambda's captures would be gone after the first step.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RunningRoutine* Running = nullptr;
    std::exception_ptr Error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }

    struct Wait {
      bool Over;

      bool await_ready() const { return Over; }
      void await_suspend(std::coroutine_handle<>) const {}
      void await_resume() const {}
    };

    Wait await_transform(NextFrame);
    Wait await_transform(EndOfFrame);
    Wait await_transform(WaitSeconds wait);
    Wait await_transform(Routine&& inner);
    Wait await_transform(const RoutineHandle& other);
    template <class Condition>
    Wait await_transform(const WaitUntil<Condition>& wait) {
      return Until(wait.IsMet);
    }

    Wait Until(std::function<bool()> condition);
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  Frame GetFrame() const { return frame_; }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// The scheduler, for `Component` and the runtime.
namespace Routines {

/// Runs the first step at once, after the handle has been added to `owned`, so that the step can already be stopped.
RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);
void RunFrameSteps();
void RunEndOfFrameSteps();
void Clear();

}  // namespace Routines
}  // namespace Crownspire
