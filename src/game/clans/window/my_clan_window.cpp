/*
 * Switches the tabs of the player's clan and keeps their badges up to date. Enabling the window
 * reopens the stored tab and then asks the service about the challenge and the unread messages.
 * Both that path and a tap end in `OpenTab`, which stores the choice and shows the matching page.
 */
#include "game/clans/window/my_clan_window.h"
#include <algorithm>
#include "engine/kit/kit.h"
#include "engine/prefs/prefs.h"
#include "game/city_screen/side_buttons/location_side_buttons.h"
#include "game/clans/clans_service.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/ui/widgets/count_badge.h"

namespace Crownspire::Clans::Ui {

using Utils::PrefNames::LastClanTabOpened;

void MyClanWindow::OnEnable() {
  const auto last = static_cast<States>(Prefs::GetInt(LastClanTabOpened));
  // A stored number that fits no page, such as 0, opens the profile.
  OpenTab(std::ranges::count(pages_, last, &Page::State) > 0 ? last : States::Profile);
  UpdateBadges();
}

void MyClanWindow::OnTabPressed(States state) {
  if (state == state_) return;
  Sound::SoundSystem::Instance()->PlayClickSound();
  OpenTab(state);
}

void MyClanWindow::OpenTab(States state) {
  state_ = state;
  Prefs::SetInt(LastClanTabOpened, static_cast<int>(state));
  for (const Page& page : pages_) {
    page.Button->SetSelected(page.State == state);
    page.Content->SetActive(page.State == state);
  }
  if (state != States::Messages) return;
  // Opening the chat counts as reading it, so its badge is cleared along with the clans icon in
  // the city.
  unreadMessages_->SetCount(0);
  if (const auto sideButtons = UI::LocationSideButtons::Instance()) sideButtons->HideClansIcon();
}

void MyClanWindow::UpdateBadges() {
  unreadMessages_->SetCount(0);
  challengeIcon_->SetActive(false);
  ClansService::Instance()
      ->IsChallengeReady()
      .While(this)
      .Then([this](bool ready) {
        challengeIcon_->SetActive(ready);
        // An open chat has nothing unread, so the request is spared. The last step checks again
        // because the player may open the chat while the count is on its way, and a late 5 would
        // bring the badge back.
        if (state_ == States::Messages) return Promise<int>::Resolved(0);
        return ClansService::Instance()->GetUnreadMessagesCount();
      })
      .While(this)
      .Then([this](int unread) { unreadMessages_->SetCount(state_ == States::Messages ? 0 : unread); });
}

}  // namespace Crownspire::Clans::Ui
