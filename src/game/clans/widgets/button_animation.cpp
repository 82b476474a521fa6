/*
 * Watches a button frame by frame and recolours its graphics when it becomes usable or unusable.
 * The base class remembers the last state it saw and calls `SetInteractable` on a change; the
 * colour subclass answers with one tween for each graphic.
 */
#include "game/clans/widgets/button_animation.h"
#include "engine/kit/kit.h"

namespace Crownspire::Clans::Ui {
namespace {

constexpr float TweenTime = 0.3f;

}  // namespace

bool CustomButtonAnimation::ButtonIsInteractable() const {
  return GetComponent<Button>()->LooksInteractable();
}

// Applies the state even if it hasn't changed, so the colours fit the button from the start.
void CustomButtonAnimation::OnEnable() {
  interactable_ = ButtonIsInteractable();
  SetInteractable(interactable_);
}

void CustomButtonAnimation::Update() {
  if (interactable_ == ButtonIsInteractable()) return;
  interactable_ = !interactable_;
  SetInteractable(interactable_);
}

void ColorButtonAnimation::SetInteractable(bool interactable) {
  // An old tween left running would fight the new one over the same graphic.
  for (const Tween& tween : tweens_) tween.Kill();
  tweens_.clear();
  for (const AnimationData& data : graphicsElements_) {
    tweens_.push_back(BlendColor(*data.Element, interactable ? data.ActiveColor : data.DisabledColor, TweenTime));
  }
}

Tween BlendColor(Graphic& graphic, Color to, float seconds) {
  // The start colour is captured here, so a blend that interrupts another goes on from the colour
  // on screen.
  const auto blend = [&graphic, from = graphic.GetColor(), to](float share) {
    graphic.SetColor(Lerp(from, to, share));
  };
  return Tween::Float(graphic, 0, 1, seconds, blend).SetEase(Ease::OutSine);
}

Node ActionButton(std::string name, std::string_view glyph, std::string_view term, Color color) {
  const Node icon = Kit::Icon(glyph, 52);
  const Node label = Kit::Label(term, Styles::Button);
  const std::vector<ColorButtonAnimation::AnimationData> elements{{&icon.Get<Graphic>()}, {&label.Get<Graphic>()}};
  return Kit::PushButton(std::move(name), color, {icon, label}).With<ColorButtonAnimation>(elements);
}

}  // namespace Crownspire::Clans::Ui
