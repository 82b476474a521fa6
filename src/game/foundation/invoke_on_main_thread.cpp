#include "game/foundation/invoke_on_main_thread.h"

#include <deque>
#include <mutex>

#include "base/log.h"

namespace Crownspire::Utils {
namespace {

Ref<InvokeOnMainThread> instance;
// Recursive, because a queued action may post another.
std::recursive_mutex lockObj;
std::deque<std::function<void()>> actions;

}  // namespace

void InvokeOnMainThread::CreateInstance() {
  if (instance) return;
  instance = &GameObject::Create("InvokeOnMainThread").AddComponent<InvokeOnMainThread>();
  instance->Object().KeepAcrossScenes();
}

void InvokeOnMainThread::Action(std::function<void()> action) {
  const std::scoped_lock lock(lockObj);
  actions.push_back(std::move(action));
}

void InvokeOnMainThread::Update() {
  const std::scoped_lock lock(lockObj);
  while (!actions.empty()) {
    const std::function<void()> action = std::move(actions.front());
    actions.pop_front();
    Log::Guarded("a queued action", action);
  }
}

void InvokeOnMainThread::OnDestroy() {
  const std::scoped_lock lock(lockObj);
  actions.clear();
}

}  // namespace Crownspire::Utils
