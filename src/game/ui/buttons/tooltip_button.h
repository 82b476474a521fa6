#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Crownspire::UI::Buttons {

/// Shows and hides a tooltip. Only one is open at a time.
class TooltipButton : public Component {
 public:
  explicit TooltipButton(Ref<CanvasGroup> tooltip) : tooltip_(std::move(tooltip)) {}
  /// A press on the tooltip itself closes it.
  static Node On(Node button, Node tooltip);

  /// Closes its tooltip when that is open.
  void ShowTooltip();
  void HideTooltip();

 private:
  void Awake() override;
  void FadeOut();

  Ref<CanvasGroup> tooltip_;
  Tween fade_;
};

}  // namespace Crownspire::UI::Buttons
