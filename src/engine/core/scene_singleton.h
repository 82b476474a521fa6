#pragma once

#include "engine/core/component.h"

namespace Crownspire {

/// The base of a component of which the loaded scenes hold one. It is reachable from its construction, active or not.
template <class T>
class SceneSingleton : public Component {
 public:
  /// Reads as none when no scene holds one.
  static Ref<T> Instance() { return static_cast<T*>(Registered().Get()); }

 protected:
  SceneSingleton() {
    if (!Registered()) Registered() = this;
  }

 private:
  static Ref<SceneSingleton>& Registered() {
    static Ref<SceneSingleton> instance;
    return instance;
  }
};

}  // namespace Crownspire
