/*
 * Runs the components' hooks from one list and collects what has to wait: components to start,
 * objects to destroy and objects to delete. `Enlist` feeds the list, each `RunHook` first starts
 * the newcomers, and `EndFrame` clears out what was destroyed or went inactive.
 */
#include "engine/core/world.h"

#include <stdexcept>
#include <utility>

#include "base/log.h"

namespace Crownspire {
namespace {

World* current = nullptr;

}

World::World() : root_("Root"), limbo_("Limbo"), graveyard_("Graveyard") {
  if (current != nullptr) throw std::logic_error("There is a runtime already");
  current = this;
  root_.activeInTree_ = true;
}

World::~World() {
  current = nullptr;
}

World& World::Get() {
  if (current == nullptr) throw std::logic_error("There is no runtime");
  return *current;
}

void World::Enlist(Component& component) {
  if (!component.started_) unstarted_.emplace_back(&component);
  // The flag keeps a component that is switched off and on again within one frame from being
  // listed, and so called, twice.
  if (!std::exchange(component.listed_, true)) listed_.push_back(&component);
}

void World::DestroyRoots(bool includeKept) {
  // Newest first, so that managers outlast what depends on them.
  const std::vector<GameObject*> roots = root_.children_;
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    if (includeKept || !(*root)->kept_) (*root)->DestroyNow();
  }
}

void World::RunStarts() {
  // A `Start` may enlist more components, so batches are taken out until none is left. One that is
  // inactive is dropped unstarted, and gets in again when it is next enlisted.
  while (!unstarted_.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      if (!component || !component->active_ || std::exchange(component->started_, true)) continue;
      Log::Guarded(component->Object().Name(), [&] { component->Start(); });
    }
  }
}

void World::RunHook(void (Component::*hook)(), bool Component::*overridden) {
  RunStarts();
  // Hooks may append to the list. The index survives its reallocation, and the fixed count leaves
  // newcomers out of this pass, as they haven't started yet.
  for (std::size_t i = 0, count = listed_.size(); i < count; ++i) {
    Component& component = *listed_[i];
    if (!(component.*overridden) || !component.active_ || !component.started_) continue;
    Log::Guarded(component.Object().Name(), [&] { (component.*hook)(); });
  }
}

void World::EndFrame() {
  // Destroying an object can doom others, which are then dealt with in the same frame.
  while (!doomed_.empty()) {
    for (const Ref<GameObject>& object : std::exchange(doomed_, {})) {
      if (object) object->DestroyNow();
    }
  }
  // The list holds plain pointers, so it is thinned out before the graveyard's objects are
  // deleted.
  std::erase_if(listed_, [](Component* component) {
    component->listed_ = component->active_;
    return !component->listed_;
  });
  for (GameObject* object : std::exchange(graveyard_.children_, {})) delete object;
  resumedThisFrame_ = false;
}

bool World::ResumeIsDue() {
  return !std::exchange(resumedThisFrame_, true);
}

void World::SendFocus(bool focused) {
  // `focused` is tested first, so that losing the focus doesn't use up the frame's one resume.
  const bool resume = focused && ResumeIsDue();
  Broadcast([focused, resume](Component& component) {
    component.OnFocus(focused);
    if (resume) component.OnResume();
  });
}

void World::SendPause(bool paused) {
  const bool resume = !paused && ResumeIsDue();
  Broadcast([paused, resume](Component& component) {
    component.OnPause(paused);
    if (resume) component.OnResume();
  });
}

void World::SendQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : std::vector(listed_)) {
    if (component->active_) Log::Guarded("a notification", [&] { call(*component); });
  }
}

}  // namespace Crownspire
