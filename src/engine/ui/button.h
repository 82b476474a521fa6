#pragma once

#include "base/signal.h"
#include "engine/core/component.h"
#include "engine/input/pointer_handler.h"
#include "engine/math/color.h"

namespace Crownspire {

/// Makes its object pressable. One that isn't interactable still stops touches and becomes the selected object.
class Button : public Component, public PressHandler {
 public:
  Signal<> Clicked;
  /// Told when the finger comes down and when it lets go, for the button's look.
  Signal<bool> PressChanged;
  /// The colour of a kit button's face while it is interactable.
  Color FaceColor;

  /// Also false inside a group that isn't.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// Its own flag alone: a panel that is fading out shouldn't turn grey.
  bool LooksInteractable() const { return interactable_; }
  bool IsPressed() const { return pressed_; }

 private:
  void Awake() override { Transform().BlocksInput = true; }
  void OnDisable() override { SetPressed(false); }
  void OnPointerDown(const PointerEvent&) override { SetPressed(IsInteractable()); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnPointerClick(const PointerEvent&) override;
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace Crownspire
