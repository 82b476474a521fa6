/*
 * Lets a click through only if the button is active and no group from its object up to the root
 * forbids it.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

namespace Crownspire {

bool Button::IsInteractable() const {
  for (const GameObject* object = &Object(); object != nullptr; object = object->Parent()) {
    const CanvasGroup* group = object->Transform().AsDrawn().Group;
    if (group != nullptr && !group->Interactable) return false;
  }
  return interactable_;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsActive() && IsInteractable()) Clicked.Emit();
}

void Button::SetPressed(bool pressed) {
  // Emits only on a change, so disabling an unpressed button tells nobody.
  if (std::exchange(pressed_, pressed) != pressed) PressChanged.Emit(pressed);
}

}  // namespace Crownspire
