#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Crownspire {

/// Owns all objects and calls their components' frame hooks. Only the engine's core uses it.
class World {
 public:
  World();
  ~World();

  /// Throws when there is no `Runtime`.
  static World& Get();

  GameObject& Root() { return root_; }
  /// The parent of detached objects.
  GameObject& Limbo() { return limbo_; }
  /// The parent of destroyed objects until the frame's end.
  GameObject& Graveyard() { return graveyard_; }

  void Enlist(Component& component);
  void DestroyAtFrameEnd(GameObject& object) { doomed_.emplace_back(&object); }
  void DestroyRoots(bool includeKept);

  void RunStarts();
  void RunFixedUpdates() { RunHook(&Component::FixedUpdate, &Component::hasFixedUpdate_); }
  void RunUpdates() { RunHook(&Component::Update, &Component::hasUpdate_); }
  void RunLateUpdates() { RunHook(&Component::LateUpdate, &Component::hasLateUpdate_); }
  void EndFrame();

  void SendFocus(bool focused);
  void SendPause(bool paused);
  void SendQuit();

 private:
  void RunHook(void (Component::*hook)(), bool Component::*overridden);
  void Broadcast(const std::function<void(Component&)>& call);
  /// The focus and the pause come back together, in one frame: the clocks catch up once.
  bool ResumeIsDue();

  GameObject root_;
  GameObject limbo_;
  GameObject graveyard_;
  /// The active components in the order of their activation; inactive ones leave at the frame's end.
  std::vector<Component*> listed_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<GameObject>> doomed_;
  bool resumedThisFrame_ = false;
};

}  // namespace Crownspire
