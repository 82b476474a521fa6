#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Crownspire::UI {

/// The popup of the shaking gift box. A tap on the box reveals the gift.
class DailyBoxButton : public Component {
 public:
  void Layout(Node root);

  void ShowGift();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<GameObject> box_;
  Tween tween_;
  bool clicked_ = false;
};

}  // namespace Crownspire::UI
