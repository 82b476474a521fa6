/*
 * Checks the self-creating managers and the queue that carries actions from other threads to the
 * main one. Each test makes its own Runtime, whose lifetime bounds the singletons in it. Queued
 * actions wait until Step runs a frame, so the tests look at the results before and after a Step.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "engine/core/scenes.h"
#include "game/foundation/invoke_on_main_thread.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Utils {

struct SampleManager : PersistentSingleton<SampleManager> {
  // True only if the instance is already registered when OnCreated runs, so a manager may use
  // Instance() there.
  void OnCreated() override { SawItself = Instance() == this; }

  bool SawItself = false;
};

namespace {

TEST(Singletons, AManagerIsMadeOnceOutlivesScenesAndIsGoneAfterQuittingUntilTheNextRun) {
  // The second run shows that the refusal after Quit ends with its Runtime.
  for (int run = 0; run < 2; ++run) {
    Runtime runtime;
    const Ref<SampleManager> manager = SampleManager::Instance();
    EXPECT_EQ(manager->Object().Name(), "(singleton) Utils.SampleManager");
    EXPECT_TRUE(manager->SawItself);

    // The scene brings a second manager, which must be gone after the Step while the first one
    // stays.
    Scenes::Register("Next", [] { GameObject::Create("Duplicate").AddComponent<SampleManager>(); });
    Scenes::Load("Next");
    runtime.Step();
    EXPECT_EQ(GameObject::FindComponents<SampleManager>(), std::vector{manager.Get()});

    runtime.Quit();
    EXPECT_FALSE(SampleManager::Instance());
  }
}

TEST(Singletons, AManagerSurvivesBeingAskedForByItsOwnChild) {
  struct Child : Component {
    void Awake() override { SampleManager::Instance(); }
  };
  Runtime runtime;
  GameObject& placed = GameObject::CreateDetached("Placed");
  placed.AddComponent<SampleManager>();
  GameObject::Create("Child", placed).AddComponent<Child>();
  // The child's Awake asks for the manager. It must get the placed one, since a newly made one
  // would fail the name check below.
  placed.SetParent(nullptr);
  EXPECT_EQ(SampleManager::Instance()->Object().Name(), "Placed");
  EXPECT_TRUE(SampleManager::Instance()->SawItself);
}

TEST(InvokeOnMainThread, ActionsRunInOrderInOneFrameEvenAfterOneThrows) {
  Runtime runtime;
  InvokeOnMainThread::CreateInstance();
  std::string ran;
  std::thread([&ran] {
    InvokeOnMainThread::Action([&ran] {
      ran += 'a';
      // Posted by a running action, this one joins the end of the same frame's work: after 'c',
      // hence "abcd".
      InvokeOnMainThread::Action([&ran] { ran += 'd'; });
    });
    InvokeOnMainThread::Action([&ran] {
      ran += 'b';
      throw std::runtime_error("no");
    });
    InvokeOnMainThread::Action([&ran] { ran += 'c'; });
  }).join();
  EXPECT_EQ(ran, "");
  runtime.Step();
  EXPECT_EQ(ran, "abcd");
  runtime.Step();
  EXPECT_EQ(ran, "abcd");
}

TEST(InvokeOnMainThread, AnActionMayWaitForAThreadThatPostsAndWhatThatThreadPostsRunsNextFrame) {
  Runtime runtime;
  InvokeOnMainThread::CreateInstance();
  bool posterFinished = false;
  auto laterRan = std::make_shared<std::atomic<bool>>(false);
  // Locals can be captured by reference here because the action runs inside the first Step. The
  // detached thread may outlive the test, so it shares ownership of laterRan.
  InvokeOnMainThread::Action([&] {
    std::promise<void> posted;
    std::future<void> done = posted.get_future();
    // Detached and bounded, so that a queue that blocks its posters fails the test in place of hanging it.
    std::thread([laterRan, posted = std::move(posted)]() mutable {
      InvokeOnMainThread::Action([laterRan] { *laterRan = true; });
      posted.set_value();
    }).detach();
    posterFinished = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  });
  runtime.Step();
  EXPECT_TRUE(posterFinished);
  EXPECT_FALSE(*laterRan);
  runtime.Step();
  EXPECT_TRUE(*laterRan);
}

}  // namespace
}  // namespace Crownspire::Utils
