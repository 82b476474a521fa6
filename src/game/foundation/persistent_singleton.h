#pragma once

#include <typeinfo>

#include "engine/core/component.h"
#include "game/foundation/run_state.h"

namespace Crownspire::Utils {

namespace Singletons {

/// A new object named after the manager's class.
GameObject& CreateObject(const std::type_info& type);
void ReportDuplicate();

/// While one of these lives, `Instance` creates nothing, so that the last hooks of a manager that is being torn down
/// can't bring another back with stale state.
class NoCreation {
 public:
  NoCreation();
  ~NoCreation();
  NoCreation(const NoCreation&) = delete;
  NoCreation& operator=(const NoCreation&) = delete;

  static bool InForce();
};

}  // namespace Singletons

/// The base of a manager: a component of which there is one, kept across scene loads. Main thread only.
template <class T>
class PersistentSingleton : public Component {
 public:
  /// The one that a scene holds, or else a new one. Reads as none once it has heard that the game is quitting.
  static Ref<T> Instance();
  /// Like `Instance`, but never creates it.
  static Ref<T> Existing() { return State().Quit ? nullptr : State().Registered; }

 protected:
  /// A manager's own set-up, in place of `Awake`. It is reachable by now; a duplicate never gets this far.
  virtual void OnCreated() {}
  void OnQuit() override { State().Quit = true; }

 private:
  struct Slot {
    Ref<T> Registered;
    bool Quit = false;
  };

  static Slot& State() { return RunState<Slot>(); }
  void Awake() final;
};

template <class T>
Ref<T> PersistentSingleton<T>::Instance() {
  Slot& slot = State();
  if (slot.Quit || slot.Registered || Singletons::NoCreation::InForce()) return Existing();

  const std::vector<T*> found = GameObject::FindComponents<T>();
  if (found.size() > 1) Singletons::ReportDuplicate();
  slot.Registered = found.empty() ? &Singletons::CreateObject(typeid(T)).template AddComponent<T>() : found.front();
  return slot.Registered;
}

template <class T>
void PersistentSingleton<T>::Awake() {
  T* self = static_cast<T*>(this);
  Ref<T>& registered = State().Registered;
  // Its children awake before it does and may have asked for it, so finding itself registered is no clash.
  if (registered && registered.Get() != self) {
    Object().DestroyNow();
    return;
  }
  registered = self;
  Object().KeepAcrossScenes();
  OnCreated();
}

}  // namespace Crownspire::Utils
