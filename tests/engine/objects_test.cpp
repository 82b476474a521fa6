/*
 * Steps a runtime by hand and checks the order in which objects, routines, scenes, pools and
 * tweens do their work. Probes write their hooks into one shared trace, which a test reads and
 * empties between its steps. The frame counts rely on sixty frames a second. Clocks and state
 * machines are tested without a runtime.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/core/component.h"
#include "engine/core/countdown_clock.h"
#include "engine/core/object_pool.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/core/state_machine.h"
#include "engine/tween/tween.h"

namespace Crownspire {
namespace {

class Objects : public testing::Test {
 protected:
  /// Writes its hooks into the trace.
  struct Probe : Component {
    explicit Probe(std::string& trace) : Trace(trace) {}

    void Note(const char* hook) { Trace += Object().Name() + "." + hook + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
    void OnResume() override { Note("resume"); }
    void Update() override {
      // Tests put their own action here, which may destroy this very probe, so nothing may follow
      // the call.
      if (OnUpdate) OnUpdate();
    }

    Routine Inner() {
      co_await WaitSeconds{0.5f};
      Note("inner");
    }

    // Leaves a mark before and after its waits, so that the trace shows how far it got. It goes on
    // when the inner routine has ended.
    Routine Outer() {
      Note("first");
      co_await Inner();
      co_await EndOfFrame{};
      Note("last");
    }

    std::string& Trace;
    std::function<void()> OnUpdate;
  };

  Probe& Add(GameObject& object) { return object.AddComponent<Probe>(trace_); }
  // Hands the trace over and empties it, so each check sees just what happened since the last one.
  std::string Trace() { return std::exchange(trace_, {}); }
  void Run(int frames) {
    while (frames-- > 0) runtime_.Step();
  }
  Runtime& Game() { return runtime_; }

 private:
  // Declared before the runtime and so destroyed after it: a probe that goes down with the runtime
  // still has a text to write to.
  std::string trace_;
  Runtime runtime_;
};

TEST_F(Objects, ATreeWakesFromItsLeavesAndIsEnabledFromItsRoot) {
  GameObject& owner = GameObject::CreateDetached("owner");
  Add(owner);
  Add(GameObject::Create("panel", owner));
  EXPECT_EQ(Trace(), "");
  // Until here the tree is detached and its hooks are silent. Having no parent puts it into the
  // running game.
  owner.SetParent(nullptr);
  Run(1);
  EXPECT_EQ(Trace(), "panel.awake owner.awake owner.on panel.on owner.start panel.start ");
}

TEST_F(Objects, OneMayDestroyItselfOrThrowWithoutHarmingTheFrame) {
  Probe& suicidal = Add(GameObject::Create("a"));
  const Ref<Probe> handle = &suicidal;
  // The function that runs here is a field of the probe it destroys.
  suicidal.OnUpdate = [&] { suicidal.Object().DestroyNow(); };
  // The handle is empty once its probe is destroyed, and using it throws.
  Add(GameObject::Create("b")).OnUpdate = [&] { handle->Note("never"); };
  int updates = 0;
  Add(GameObject::Create("c")).OnUpdate = [&] { ++updates; };
  int errors = 0;
  const Log::Listener listener([&](Log::Level, std::string_view) { ++errors; });
  Run(2);
  EXPECT_FALSE(handle);
  EXPECT_EQ(updates, 2);
  // One error for each of the two frames. The third object still gets both of its updates.
  EXPECT_EQ(errors, 2);
}

TEST_F(Objects, TheGameComingBackIsHeardOnceAFrameAndNeverOnLeaving) {
  Add(GameObject::Create("a"));
  Run(1);
  // Drops the hooks of waking and starting.
  Trace();
  Game().SetFocused(false);
  Game().SetPaused(true);
  EXPECT_EQ(Trace(), "");
  // The window's focus and the game's pause come back in one frame.
  Game().SetPaused(false);
  Game().SetFocused(true);
  EXPECT_EQ(Trace(), "a.resume ");
  Run(1);
  // A new frame has begun, so this return is heard again.
  Game().ResumeAfterGap();
  EXPECT_EQ(Trace(), "a.resume ");
  // Apart, each return may follow time away.
  Run(1);
  Game().SetFocused(false);
  Game().SetPaused(true);
  Game().SetPaused(false);
  // This frame between the two returns is what makes them count as two.
  Run(1);
  Game().SetFocused(true);
  EXPECT_EQ(Trace(), "a.resume a.resume ");
}

TEST_F(Objects, ASceneLoadWaitsForLeaveAndSparesWhatIsKept) {
  Add(GameObject::Create("old"));
  Add(GameObject::Create("kept")).Object().KeepAcrossScenes();
  Scenes::Register("next", [&] { Add(GameObject::Create("new")); });
  Scenes::ActiveSceneChanged().Connect(
      nullptr, [](const std::string&) { GameObject::Find("kept")->GetComponent<Probe>()->Note("told"); });
  const auto load = Scenes::Load("next");
  // Holds the load at 0.9, with the old scene still in place, for as many frames as the test
  // wants.
  load->AllowActivation = false;
  Run(3);
  EXPECT_EQ(load->Progress, 0.9f);
  Trace();
  load->AllowActivation = true;
  Run(1);
  // The old objects are gone before the new ones are made, and the listeners are told before the
  // new ones start.
  EXPECT_EQ(Trace(), "old.off old.destroy new.awake new.on kept.told new.start ");
}

TEST_F(Objects, RoutinesNestAndEndWhenTheirObjectGoesInactive) {
  Probe& probe = Add(GameObject::Create("p"));
  Run(1);
  Trace();
  probe.StartRoutine(probe.Outer());
  // A routine runs to its first wait within the call that starts it.
  EXPECT_EQ(Trace(), "p.first ");
  // Half a second is thirty frames, so nothing may be heard after 29. The next two frames finish
  // the inner routine and the end-of-frame wait.
  Run(29);
  EXPECT_EQ(Trace(), "");
  Run(2);
  EXPECT_EQ(Trace(), "p.inner p.last ");

  const RoutineHandle second = probe.StartRoutine(probe.Outer());
  probe.Object().SetActive(false);
  // Going active again does not bring the routine back, though the sixty frames below would be
  // enough for it to finish.
  probe.Object().SetActive(true);
  Run(60);
  EXPECT_FALSE(second.IsRunning());
  EXPECT_EQ(Trace(), "p.first p.off p.on ");
}

TEST_F(Objects, APoolHandsItsObjectsOutAgain) {
  GameObject& list = GameObject::Create("list");
  ObjectPool pool([]() -> GameObject& { return GameObject::CreateDetached("row"); });
  GameObject& row = pool.Spawn(&list);
  pool.Despawn(row);
  EXPECT_FALSE(row.IsActiveInTree());
  // The row given back is handed out first. It is then in use, so the next call has to make
  // another.
  EXPECT_EQ(&pool.Spawn(&list), &row);
  EXPECT_NE(&pool.Spawn(&list), &row);
}

TEST_F(Objects, ASequenceCompletedEarlyStillEndsEveryStepInOrder) {
  Probe& probe = Add(GameObject::Create("p"));
  GameObject& object = probe.Object();
  const Tween sequence = Tween::Sequence(object)
                             .Append(Tween::MoveX(object, 100, 1).SetEase(Ease::Linear))
                             .AppendCallback([&] { probe.Note("middle"); })
                             .Append(Tween::MoveX(object, 40, 1))
                             .OnComplete([&] { probe.Note("done"); });
  Run(30);
  // Half of a linear move to 100.
  EXPECT_NEAR(object.Transform().Position.X, 50, 0.01);
  Trace();
  sequence.Complete();
  // The second call must change nothing: "done" stands in the trace once.
  sequence.Complete();
  EXPECT_EQ(object.Transform().Position.X, 40);
  EXPECT_EQ(Trace(), "p.middle p.done ");
}

TEST_F(Objects, ATweenSwingsUntilItsOwnerDies) {
  GameObject& owner = GameObject::Create("owner");
  float value = 0;
  Tween::Float(owner, 0, 1, 1, [&](float now) { value = now; }).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  // 105 frames are 1.75 seconds: one second up to 1 and three quarters of the way back, to 0.25.
  Run(105);
  EXPECT_NEAR(value, 0.25, 0.001);
  owner.DestroyNow();
  Run(10);
  EXPECT_NEAR(value, 0.25, 0.001);
}

TEST(CountdownClock, ItsExpiryHandlerMayDestroyIt) {
  auto clock = std::make_unique<CountdownClock>();
  int seconds = 0;
  clock->OnSecondsChanged = [&] { ++seconds; };
  // Destroys the clock while its own Advance is still running, so Advance may not touch the clock
  // after this call.
  clock->OnExpired = [&] { clock.reset(); };
  clock->Reset(2.5f);
  // Ten seconds would use up the 2.5, but a new clock does not run yet.
  clock->Advance(10);
  ASSERT_TRUE(clock) << "a new clock is paused";
  clock->Unpause();
  while (clock) clock->Advance(0.25f);
  EXPECT_EQ(seconds, 2);
}

TEST(CountdownClock, AClockOfDaysKeepsTimeFrameByFrame) {
  // A float near 864000 moves in steps of 1/16. Taking 1/60 from it would round back to the same
  // number, and the clock would stand still.
  for (const float days : {1.0f, 10.0f}) {
    CountdownClock clock;
    clock.Reset(days * 86'400);
    clock.Unpause();
    for (int frame = 0; frame < 3600; ++frame) clock.Advance(1.0f / 60);
    EXPECT_NEAR(clock.Time(), days * 86'400 - 60, 0.1);
  }
}

TEST(StateMachine, AnExitActionMayRedirectTheChange) {
  enum class Mode { A, B, C };
  StateMachine<Mode> machine;
  std::string trace;
  // Asks for another mode while the change out of this one is still under way.
  machine.Add(Mode::A, {.Enter = [&](Mode, Mode) { trace += "A"; }, .Exit = [&](Mode, Mode) { machine.Set(Mode::C); }});
  machine.Add(Mode::C, {.Enter = [&](Mode, Mode) { trace += "C"; }});
  machine.Set(Mode::A);
  machine.Set(Mode::B);
  machine.Set(Mode::C);
  // The enter action of A leaves no mark, although A is the first mode asked for.
  EXPECT_EQ(trace, "CC");
}

}  // namespace
}  // namespace Crownspire
