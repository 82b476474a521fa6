#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Crownspire::UI {

/// A notice that fades itself out a while after each time it appears.
class AutoHide : public Component {
 public:
  explicit AutoHide(float hideAfterSec = 5) : hideAfterSec_(hideAfterSec) {}

 private:
  void OnEnable() override { StartRoutine(DelayAction(hideAfterSec_)); }
  void OnDisable() override;
  Routine DelayAction(float delay);

  float hideAfterSec_;
  Tween tween_;
};

}  // namespace Crownspire::UI
