#include "game/foundation/invoke_on_main_thread.h"

#include <deque>
#include <mutex>

#include "base/log.h"

namespace Crownspire::Utils {
namespace {

using Actions = std::deque<std::function<void()>>;

Ref<InvokeOnMainThread> instance;
std::mutex lockObj;
Actions actions;
// The batch that the main thread is running. The lock is held only to take the batch, never while an action runs, so
// an action may wait for a thread that is itself posting. What the main thread posts meanwhile joins the batch.
thread_local Actions* draining = nullptr;

}  // namespace

void InvokeOnMainThread::CreateInstance() {
  if (instance) return;
  instance = &GameObject::Create("InvokeOnMainThread").AddComponent<InvokeOnMainThread>();
  instance->Object().KeepAcrossScenes();
}

void InvokeOnMainThread::Action(std::function<void()> action) {
  if (draining != nullptr) {
    draining->push_back(std::move(action));
    return;
  }
  const std::scoped_lock lock(lockObj);
  actions.push_back(std::move(action));
}

void InvokeOnMainThread::Update() {
  Actions batch;
  {
    const std::scoped_lock lock(lockObj);
    batch.swap(actions);
  }
  struct Draining {
    explicit Draining(Actions& batch) { draining = &batch; }
    ~Draining() { draining = nullptr; }
    Draining(const Draining&) = delete;
    Draining& operator=(const Draining&) = delete;
  } const scope(batch);
  while (!batch.empty()) {
    const std::function<void()> action = std::move(batch.front());
    batch.pop_front();
    Log::Guarded("a queued action", action);
  }
}

void InvokeOnMainThread::OnDestroy() {
  const std::scoped_lock lock(lockObj);
  actions.clear();
}

}  // namespace Crownspire::Utils
