/*
 * Carries a component through its life by comparing flags with the state of its object. `RunAwake`
 * has to come before `SyncActive`, which treats a component that isn't awake as inactive and runs
 * a hook only when the outcome changes. Hooks run under `Log::Guarded`.
 */
#include "engine/core/component.h"

#include "base/log.h"
#include "engine/core/world.h"

namespace Crownspire {

Component::~Component() {
  StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncActive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActiveInTree()) {
    Log::Warning("A routine can't start on the inactive object {}", object_->Name());
    return {};
  }
  // Finished routines are cleared out here, so the list doesn't grow with each start.
  std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  return Routines::Start(std::move(routine), routines_);
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& handle : routines_) handle.Stop();
  routines_.clear();
}

void Component::RunAwake() {
  if (awake_ || Life().Ended()) return;
  awake_ = true;
  Log::Guarded(object_->Name(), [this] { Awake(); });
}

void Component::SyncActive() {
  if (!object_->IsActiveInTree()) StopAllRoutines();
  const bool active = awake_ && enabled_ && object_->IsActiveInTree();
  if (active == active_) return;
  // Set before the hook runs, so a hook that calls `SetEnabled` is compared with the new state.
  active_ = active;
  if (active) {
    World::Get().Enlist(*this);
    Log::Guarded(object_->Name(), [this] { OnEnable(); });
  } else {
    Log::Guarded(object_->Name(), [this] { OnDisable(); });
    RunDisabledActions();
  }
}

void Component::RunDisabledActions() {
  // The list is emptied first, so an action that adds another leaves it for the next time.
  for (const auto& action : std::exchange(whenDisabled_, {})) Log::Guarded(object_->Name(), action);
}

void Component::RunDestroy() {
  if (std::exchange(awake_, false)) Log::Guarded(object_->Name(), [this] { OnDestroy(); });
  RunDisabledActions();
}

}  // namespace Crownspire
