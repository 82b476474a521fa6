/*
 * Asks the window to load the player's clan whenever the tab is enabled, and fills the card with
 * the result.
 */
#include "game/clans/profile/clan_profile_tab.h"
#include "game/clans/clans_service.h"
#include "game/clans/window/clans_window.h"

namespace Crownspire::Clans::Ui {

void ClanProfileTab::UpdateClanInfo() {
  ClansWindow::Instance()->LoadTab(*this, [this] {
    return ClansService::Instance()->RequireMyClan(true).While(this).Then(
        [this](const ClanInfo& clan) { profileView_->SetData(clan); });
  });
}

}  // namespace Crownspire::Clans::Ui
