#pragma once

#include <functional>

#include "engine/core/component.h"

namespace Crownspire::Utils {

/// Carries calls from other threads to the main one, where they run in the next frame in the order of their posting.
class InvokeOnMainThread final : public Component {
 public:
  /// Makes the object that drains the queue, unless it is there.
  static void CreateInstance();
  /// May be called from any thread.
  static void Action(std::function<void()> action);

 private:
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Crownspire::Utils
