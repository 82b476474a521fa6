#pragma once

#include "engine/input/keyboard.h"
#include "engine/ui/node.h"
#include "engine/ui/text.h"

namespace Crownspire {

/// What a desktop shows for the on-screen keyboard: the line being typed, above everything else.
class KeyboardBar : public Component {
 public:
  /// Creates it on a canvas of its own, for the rest of the run.
  static void Install();

  void Layout(Node root);

 private:
  void LateUpdate() override;

  Ref<GameObject> overlay_;
  Ref<GameObject> window_;
  Ref<GameObject> line_;
  Ref<GameObject> caret_;
  Ref<Text> typed_;
  Ref<Text> hint_;
};

}  // namespace Crownspire
