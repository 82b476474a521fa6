/*
 * Builds the contents of the sign-in and autosave popups from kit nodes and hands their button
 * clicks to static handlers of the same classes, so a click needs no popup instance.
 */
#include "engine/kit/kit.h"
#include "game/online/saves/screens/cloud_popups.h"
#include "game/ui/buttons/navigation_buttons.h"

namespace Crownspire::UI::SaveSettings {

using namespace Kit;

void NeedFacebookPopup::Layout(Node root) {
  PopupFrame(root, "cloud.need_sign_in_title", Buttons::PopupButton::HidePopup,
             {
                 Icon("icons/cloud", 200).Tint(Colors::Blue),
                 Paragraph("cloud.need_sign_in"),
                 TextButton("SignIn", "sign_in.submit", Colors::Green).OnClick(FacebookLogin),
             });
}

void AutosaveTogglePopup::Layout(Node root) {
  // Where the sign-in popup passes `HidePopup`, this one passes null, so of the handlers given
  // here only No and Yes close it, and both store an answer first.
  PopupFrame(root, "cloud.autosave_title", nullptr,
             {
                 Icon("icons/cloud_upload", 200).Tint(Colors::Blue),
                 Paragraph("cloud.autosave_question"),
                 Row({
                     TextButton("No", "common.no", Colors::Blue).Grow().OnClick(TurnOffAutoSave),
                     TextButton("Yes", "common.yes", Colors::Green).Grow().OnClick(TurnOnAutoSave),
                 }),
             });
}

}  // namespace Crownspire::UI::SaveSettings
