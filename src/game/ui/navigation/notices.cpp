#include "game/ui/navigation/notices.h"

#include "base/log.h"
#include "engine/kit/kit.h"
#include "game/ui/navigation/main_ui_system.h"
#include "game/ui/navigation/plain_screens.h"

namespace Crownspire::UI {

void ShowNotice(const std::string& name, std::string_view titleTerm, std::string_view textTerm) {
  const Ref<MainUiSystem> ui = MainUiSystem::Existing();
  if (!ui) return Log::Warning("No screen to tell the player: {}", textTerm);
  GameObject* panel = ui->Object().FindChild(name);
  if (panel == nullptr) {
    panel = &MessagePopup(name, Kit::Icon("icons/warning", 200), titleTerm, textTerm).In(ui->Object()).Object();
    panel->SetActive(false);
  }
  if (ui->IsShowingOrQueued(*panel)) return;
  ui->AddPopupAsFirst(Enums::Popups::Custom, false, panel);
}

}  // namespace Crownspire::UI
