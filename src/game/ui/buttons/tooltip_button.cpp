/*
 * Fades tooltips in and out, taking a CanvasGroup's Alpha as the only record of whether one is
 * open.
 */
#include "game/ui/buttons/tooltip_button.h"

#include "engine/ui/canvas_group.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/tween_helper.h"

namespace Crownspire::UI::Buttons {

Node TooltipButton::On(Node button, Node tooltip) {
  auto& self = button.Object().AddComponent<TooltipButton>(&tooltip.Object().GetOrAddComponent<CanvasGroup>());
  tooltip.Hidden().OnClick([self = Ref<TooltipButton>(&self)] { self->HideTooltip(); });
  return button.OnClick([&self] { self.ShowTooltip(); });
}

void TooltipButton::Awake() {
  tooltip_->Alpha = 0;
}

void TooltipButton::ShowTooltip() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  for (TooltipButton* button : GameObject::FindComponents<TooltipButton>()) {
    if (button->tooltip_->Alpha > 0) button->FadeOut();
  }
  // If its own tooltip was open, the loop has just started fading it and Alpha is still above 0,
  // so the press only closes it.
  if (tooltip_->Alpha == 0) fade_ = Utils::TweenHelper::FadeIn(*tooltip_);
}

void TooltipButton::HideTooltip() {
  if (tooltip_->Alpha <= 0) return;
  Sound::SoundSystem::Instance()->PlayClickSound();
  FadeOut();
}

void TooltipButton::FadeOut() {
  // A fade-in still running would work against the new fade.
  fade_.Kill();
  fade_ = Utils::TweenHelper::FadeOut(*tooltip_, true);
}

}  // namespace Crownspire::UI::Buttons
