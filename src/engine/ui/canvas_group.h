#pragma once

#include "engine/core/component.h"

namespace Crownspire {

/// Opacity and input for an object and all below it; the unit of every fade.
class CanvasGroup : public Component {
 public:
  float Alpha = 1;
  /// When false, touches pass through to whatever lies below.
  bool ReceivesInput = true;
  /// When false, its buttons still stop touches but don't react.
  bool Interactable = true;
};

}  // namespace Crownspire
