#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace Crownspire::UI {

/// Takes objects off the screen for a moment, and then brings back just those that were active.
class HiddenForScreenshot {
 public:
  void Hide(GameObject& object) {
    if (object.IsActiveSelf()) hidden_.emplace_back(&object);
    object.SetActive(false);
  }

  void Restore() {
    for (const Ref<GameObject>& object : std::exchange(hidden_, {})) object->SetActive(true);
  }

  bool IsHiding() const { return !hidden_.empty(); }

 private:
  std::vector<Ref<GameObject>> hidden_;
};

}  // namespace Crownspire::UI
