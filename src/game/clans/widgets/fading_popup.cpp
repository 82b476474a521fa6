/*
 * Fades a dialog in and out through its canvas group, with `fade_` holding the latest tween so
 * that the next call can finish it first.
 */
#include "game/clans/widgets/fading_popup.h"
#include "engine/kit/kit.h"
#include "game/foundation/tween_helper.h"

namespace Crownspire::Clans::Ui {

void FadingPopup::Frame(Node root, std::string_view titleTerm, Nodes content) {
  Kit::PopupFrame(
      root.Hidden().Bind(group_), titleTerm, [this] { Hide(); }, content);
}

void FadingPopup::Show() {
  fade_.Complete();
  // Undoes the lock that `Hide` leaves on the group.
  group_->Interactable = true;
  fade_ = Utils::TweenHelper::FadeIn(*group_);
}

void FadingPopup::Hide() {
  fade_.Complete();
  // Or a quick second tap would confirm twice.
  group_->Interactable = false;
  fade_ = Utils::TweenHelper::FadeOut(*group_, true);
}

}  // namespace Crownspire::Clans::Ui
