#pragma once

#include <functional>
#include <vector>

#include "base/ref.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace Crownspire {

/// One piece of an object's behaviour. Exceptions from its hooks are logged and the frame goes on.
///
/// When a tree of objects becomes active, `Awake` runs on all of it, children before parents, and then `OnEnable`,
/// parents before children. So an owner may call or hide its panels in its own `Awake`. `Object()` is not yet
/// available in the constructor.
class Component : public Tracked {
 public:
  virtual ~Component();

  GameObject& Object() const { return *object_; }
  RectTransform& Transform() const { return object_->Transform(); }
  template <class T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }

  /// Whether it is enabled and its object is active in the tree: between `OnEnable` and `OnDisable`.
  bool IsActive() const { return active_; }
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Runs the first step at once. The routine ends when the object goes inactive, and doesn't start on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Runs the action once, when this component next goes inactive, or else when it is destroyed.
  void WhenDisabled(std::function<void()> action) { whenDisabled_.push_back(std::move(action)); }

 protected:
  /// Once, when the object first becomes active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, after all that was created with it is awake, and before its first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only if it was awake.
  virtual void OnDestroy() {}

  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  /// After the window gets its focus back or the game resumes, once however many of those come in one frame: time may
  /// have passed, so clocks catch up here.
  virtual void OnResume() {}
  virtual void OnQuit() {}

 private:
  friend class GameObject;
  friend class World;

  // A component that doesn't override one of these is called once and never again.
  virtual void FixedUpdate() { hasFixedUpdate_ = false; }
  virtual void Update() { hasUpdate_ = false; }
  virtual void LateUpdate() { hasLateUpdate_ = false; }

  void RunAwake();
  /// Runs `OnEnable` or `OnDisable` if one is due.
  void SyncActive();
  void RunDisabledActions();
  void RunDestroy();

  GameObject* object_ = nullptr;
  std::vector<RoutineHandle> routines_;
  std::vector<std::function<void()>> whenDisabled_;
  bool enabled_ = true;
  bool awake_ = false;
  bool active_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool hasFixedUpdate_ = true;
  bool hasUpdate_ = true;
  bool hasLateUpdate_ = true;
};

}  // namespace Crownspire
