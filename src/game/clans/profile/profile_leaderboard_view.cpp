/*
 * Shows a clan with its ranked members and lets the player join it. SetData keeps the clan's id
 * and a ranked copy of the members, and the scroller's rows read that copy by index as they are
 * revealed. A successful join opens the clans panel; a failed one opens the leaderboards with the
 * error.
 */
#include "game/clans/profile/profile_leaderboard_view.h"
#include <algorithm>
#include "base/numbers.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/city_screen/location_ui_system.h"
#include "game/clans/clans_service.h"
#include "game/clans/members/member_row.h"
#include "game/clans/window/my_clan_window.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/leaderboards/leaderboard_ui.h"
#include "game/ui/lists/scroll_optimizer.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::Clans::Ui {
namespace {

// The limits differ at their edges: 100 crowns satisfy a minimum of 100, but a clan that has
// exactly the maximum number of users is already full.
bool AdmitsPlayer(const ClanInfo& clan, const ClanUsers& users) {
  return std::ranges::none_of(users, &ClanUser::IsMe) &&
         Utils::ScoreSystem::Instance()->AllCrowns() >= clan.PrestigeToJoin &&
         clan.UsersCount < ClanSettings::Get().MaxUsersInClan && !clan.IsBanned();
}

}  // namespace

void ProfileLeaderboardView::Awake() {
  scroller_->OnElementReveal.Connect(this, [this](GameObject& row, int index) {
    // Rows are not interactable here, since a tap on one would select a member in the members tab.
    row.GetComponent<ClanUserRow>()->SetData(users_.at(index), false, false);
  });
}

void ProfileLeaderboardView::SetData(const ClanInfo& clan, const ClanUsers& users, bool joinEnable) {
  clanId_ = clan.Id;
  summary_->SetData(clan);
  mottoText_->SetText(clan.Motto());
  minPrestigeText_->SetText(ToFixed(clan.PrestigeToJoin, 0));
  joinButton_->SetInteractable(joinEnable && AdmitsPlayer(clan, users));

  // The ranking is this view's own copy, so the loop below leaves the caller's list as it was.
  // ClanUserRow reads the -1 as no weekly figure and puts the crowns at the end.
  users_ = RankUsers(users, clan, RankBy::Prestige);
  // Outsiders see crowns only.
  for (ClanUser& user : users_) user.TowerWeek = -1;
  // While the window is hidden the data only waits in users_, and OnEnable builds the list from
  // it.
  if (IsActive()) ShowMembers();
}

void ProfileLeaderboardView::ShowMembers() {
  scroller_->Init([]() -> GameObject& { return Make<ClanUserRow>("Row"); }, static_cast<int>(users_.size()));
}

void ProfileLeaderboardView::JoinToGroup() {
  if (clanId_.empty()) return;
  UI::MainUiSystem::Instance()->ShowSpinner();
  // Finally stands ahead of While so that hiding the spinner does not depend on this view; the
  // steps after it do.
  ClansService::JoinToClan(clanId_)
      .Finally([] { UI::MainUiSystem::Instance()->HideSpinner(); })
      .While(this)
      .Then([] {
        Prefs::SetInt(Utils::PrefNames::LastClanTabOpened, static_cast<int>(MyClanWindow::States::Profile));
        UI::LocationUiSystem::Instance()->ShowClansPanel();
      })
      .Catch([](const std::exception& error) {
        UI::LocationUiSystem::Instance()->ShowLeaderboardsPanel();
        if (auto* boards = GameObject::FindComponent<UI::LocationTabs::LeaderboardUi>()) boards->ShowError(error);
      });
}

}  // namespace Crownspire::Clans::Ui
