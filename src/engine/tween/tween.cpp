/*
 * Runs tweens and sequences on one clock. `AdvanceAll` seeks each free tween in the global list,
 * and a sequence seeks its children from its own time, so a child must not be advanced by both.
 * Seeking starts the tween once its delay is over, works through finished loops and shows the
 * present moment, which applies the eased progress and moves the children. The list and the
 * timelines own the states; handles hold weak references and change a state only while it is
 * active.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/log.h"

namespace Crownspire {

struct TweenState {
  struct Entry {
    float Start;
    std::shared_ptr<TweenState> Tween;
  };

  Lifetime Owner;
  std::function<std::function<void(float)>()> Begin;
  std::function<void(float)> Apply;
  std::vector<Entry> Timeline;
  std::function<void()> OnStart, OnLoop, OnComplete, OnKill;
  Ease Curve = Ease::OutQuad;
  LoopType Looping = LoopType::Restart;
  float Duration = 0;
  float Delay = 0;
  /// Without the finished loops, so that an endless tween's time keeps its precision.
  float Elapsed = 0;
  int Loops = 1;
  int Loop = 0;
  bool Started = false;
  bool Paused = false;
  bool Over = false;
  bool InSequence = false;

  bool IsActive() const { return !Over && !Owner.Ended(); }
  // The time taken up in a sequence: delay 0.5 and 3 loops of 1 make 3.5. An endless tween counts
  // as one loop.
  float Length() const { return Delay + Duration * static_cast<float>(std::max(Loops, 1)); }

  void Call(const std::function<void()>& action) const {
    if (action && !Owner.Ended()) Log::Guarded("a tween", action);
  }

  /// Shows the moment `time` of the present loop.
  void Show(float time) {
    // Odd loops of a yoyo run back along the same curve: a quarter into the second loop shows the
    // curve at 0.75.
    const bool backwards = Looping == LoopType::Yoyo && Loop % 2 == 1;
    const float progress = Duration > 0 ? time / Duration : 1;
    if (Apply && IsActive()) Apply(Evaluate(Curve, backwards ? 1 - progress : progress));
    // Callbacks may append to this timeline or end the sequence, hence the index, the copied entry
    // and the repeated check.
    for (std::size_t i = 0; i < Timeline.size() && IsActive(); ++i) {
      const Entry entry = Timeline[i];
      // At its end the sequence finishes all its children, endless ones included.
      if (time >= Duration) {
        entry.Tween->Finish();
      } else if (time >= entry.Start) {
        // A child's time leaves out its finished loops. With start 2, duration 1 and one loop
        // done, sequence time 3.5 seeks it to 0.5.
        entry.Tween->Seek(time - entry.Start - entry.Tween->Duration * static_cast<float>(entry.Tween->Loop));
      }
    }
  }

  void Start() {
    // `Rewind` leaves `Started` set, so a child repeated by a looping sequence keeps its first
    // start values.
    if (std::exchange(Started, true)) return;
    if (Begin) Apply = Begin();
    Call(OnStart);
  }

  void Seek(float elapsed) {
    Elapsed = elapsed;
    if (!IsActive() || Elapsed < Delay) return;
    Start();
    // One long step can cross several loops: 2.5 seconds into 3 loops of 1 leave `Loop` at 2 and
    // `Elapsed` at 0.5.
    while (IsActive() && Elapsed - Delay >= Duration) {
      // Without the second test, an endless tween of no length would never leave this loop.
      if (Loop + 1 == Loops || Duration <= 0) return Finish();
      Show(Duration);
      Call(OnLoop);
      ++Loop;
      Elapsed -= Duration;
      for (const Entry& entry : Timeline) entry.Tween->Rewind();
    }
    Show(Elapsed - Delay);
  }

  void Rewind() {
    Over = false;
    Loop = 0;
    for (const Entry& entry : Timeline) entry.Tween->Rewind();
  }

  void Finish() {
    if (!IsActive()) return;
    Start();
    // The last loop settles where a yoyo ends: with 2 loops it is a backward one, so the value
    // returns to its start.
    if (Loops > 0) Loop = Loops - 1;
    Show(Duration);
    // `Show` can run callbacks that end this tween. Setting `Over` before the calls below also
    // keeps them from finishing it again.
    if (std::exchange(Over, true)) return;
    Call(OnLoop);
    Call(OnComplete);
    Call(OnKill);
  }
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

}

template <class Change>
Tween Tween::Edit(Change change) const {
  if (const auto state = state_.lock(); state && state->IsActive()) change(*state);
  return *this;
}

Tween Tween::Create(const Tracked& owner, float seconds, std::function<std::function<void(float)>()> begin) {
  Tween tween;
  tween.state_ = tweens.emplace_back(
      std::make_shared<TweenState>(TweenState{.Owner = owner.Life(), .Begin = std::move(begin), .Duration = seconds}));
  return tween;
}

Tween Tween::After(const Tracked& owner, float seconds, std::function<void()> action) {
  return Create(owner, seconds, nullptr).OnComplete(std::move(action));
}

Tween Tween::Sequence(const Tracked& owner) {
  return Create(owner, 0, nullptr);
}

Tween Tween::Append(const Tween& next) const {
  // The empty interval marks the present end, and `Join` starts its tween at the last entry.
  return AppendInterval(0).Join(next);
}

Tween Tween::Join(const Tween& other) const {
  return Edit([&](TweenState& sequence) {
    const auto child = other.state_.lock();
    if (!child) return;
    const float start = sequence.Timeline.empty() ? 0 : sequence.Timeline.back().Start;
    // `AdvanceAll` now skips the child and drops it from the global list; the timeline keeps it
    // alive.
    child->InSequence = true;
    sequence.Timeline.push_back({start, child});
    // The length is taken now, so a delay or loop count set on the child later doesn't lengthen
    // the sequence.
    sequence.Duration = std::max(sequence.Duration, start + child->Length());
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return Edit([&](TweenState& sequence) {
    // The entry stands where the interval begins, so a `Join` right after it plays during the
    // interval.
    sequence.Timeline.push_back({sequence.Duration, std::make_shared<TweenState>(TweenState{.Owner = sequence.Owner})});
    sequence.Duration += seconds;
  });
}

Tween Tween::AppendCallback(std::function<void()> action) const {
  // The entry has no duration, so it completes, and runs the action, as soon as the sequence
  // reaches it.
  return AppendInterval(0).Edit(
      [&](TweenState& sequence) { sequence.Timeline.back().Tween->OnComplete = std::move(action); });
}

Tween Tween::SetEase(Ease ease) const {
  return Edit([&](TweenState& state) { state.Curve = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Edit([&](TweenState& state) { state.Delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Edit([&](TweenState& state) {
    state.Loops = count;
    state.Looping = type;
  });
}

Tween Tween::OnStart(std::function<void()> action) const {
  return Edit([&](TweenState& state) { state.OnStart = std::move(action); });
}

Tween Tween::OnLoop(std::function<void()> action) const {
  return Edit([&](TweenState& state) { state.OnLoop = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
  return Edit([&](TweenState& state) { state.OnComplete = std::move(action); });
}

Tween Tween::OnKill(std::function<void()> action) const {
  return Edit([&](TweenState& state) { state.OnKill = std::move(action); });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

bool Tween::IsPlaying() const {
  return IsActive() && !state_.lock()->Paused;
}

void Tween::Pause() const {
  Edit([](TweenState& state) { state.Paused = true; });
}

void Tween::Play() const {
  Edit([](TweenState& state) { state.Paused = false; });
}

void Tween::Complete() const {
  Edit([](TweenState& state) { state.Finish(); });
}

void Tween::Kill() const {
  Edit([](TweenState& state) {
    // Set first, so that an `OnKill` that kills the tween again does nothing.
    state.Over = true;
    state.Call(state.OnKill);
  });
}

void Tween::AdvanceAll(float seconds) {
  // Tweens created by callbacks wait for the next call. They may also move the list's storage, but
  // the reference is to the state itself.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.Paused || tween.InSequence) continue;
    // A failed step ends the tween without its completion or `OnKill`.
    if (!Log::Guarded("a tween", [&] { tween.Seek(tween.Elapsed + seconds); })) tween.Over = true;
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->InSequence || !tween->IsActive(); });
}

void Tween::ClearAll() {
  tweens.clear();
}

}  // namespace Crownspire
