/*
 * Builds warning popups on demand under the navigation's object and puts them at the front of its
 * queue. The panel's name is its identity: ShowNotice finds an existing panel by it or has Notice
 * build one.
 */
#include "game/ui/navigation/notices.h"

#include "base/log.h"
#include "engine/kit/kit.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/navigation/main_ui_system.h"
#include "game/ui/navigation/plain_screens.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;

Node Notice(const std::string& name, std::string_view titleTerm, std::string_view textTerm,
            std::optional<NoticeAction> action) {
  Node picture = Icon("icons/warning", 200);
  if (!action) return MessagePopup(name, picture, titleTerm, textTerm);
  const Node root(name);
  PopupFrame(root, titleTerm, Buttons::PopupButton::HidePopup,
             {
                 picture,
                 Paragraph(textTerm).Name("Message"),
                 TextButton("Action", action->Term, Colors::Green).OnClick([run = action->Run] {
                   // The notice begins to leave before the action runs, so a popup that the action
                   // queues waits for the fade to end.
                   MainUiSystem::Instance()->HideCurrentPopup();
                   run();
                 }),
             });
  return root;
}

}  // namespace

void ShowNotice(const std::string& name, std::string_view titleTerm, std::string_view textTerm,
                std::optional<NoticeAction> action) {
  const Ref<MainUiSystem> ui = MainUiSystem::Existing();
  if (!ui) return Log::Warning("No screen to tell the player: {}", textTerm);
  // A panel found here keeps the words and the action it was built with.
  GameObject* panel = ui->Object().FindChild(name);
  if (panel == nullptr) {
    panel = &Notice(name, titleTerm, textTerm, std::move(action)).In(ui->Object()).Object();
    // Stays hidden until its turn in the queue.
    panel->SetActive(false);
  }
  if (ui->IsShowingOrQueued(*panel)) return;
  ui->AddPopupAsFirst(Enums::Popups::Custom, false, panel);
}

}  // namespace Crownspire::UI
