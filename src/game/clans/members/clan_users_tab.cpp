/*
 * Shows the clan's members in a scrolling list and runs the role actions on the selected one.
 * UpdateView loads the clan and then its users, and ShowMembers ranks them and rebuilds the list.
 * The player's role and the selection together decide which buttons show and work. A confirmed
 * action checks the same rules again, calls the server and reloads the list without the cache.
 */
#include "game/clans/members/clan_users_tab.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/clans/clans_service.h"
#include "game/clans/members/member_row.h"
#include "game/clans/window/clans_window.h"
#include "game/online/client/nakama_client.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire::Clans::Ui {

using Cloud::NakamaClient;

void ClanUsersTab::Awake() {
  scroller_->OnElementReveal.Connect(this, [this](GameObject& row, int index) { OnRowReveal(row, index); });
}

void ClanUsersTab::UpdateView(bool takeCached) {
  // The selection is dropped before loading, so no action can hit a member of the old list while
  // the new one is on its way.
  selected_.reset();
  UpdateButtons();
  const auto loadMembers = [this, takeCached](const ClanInfo& clan) {
    return ClansService::Instance()
        ->GetClanUsers(clan.Id, takeCached)
        .While(this)
        .Then([this, clan](const ClanUsers& users) { ShowMembers(clan, users); });
  };
  ClansWindow::Instance()->LoadTab(
      *this, [&] { return ClansService::Instance()->RequireMyClan(takeCached).While(this).Then(loadMembers); });
}

void ClanUsersTab::ShowMembers(const ClanInfo& clan, const ClanUsers& users) {
  clanId_ = clan.Id;
  myRole_ = clan.MyRole();
  // RankUsers also fills in each member's Role, which the button rules read. The list has to be
  // stored before the scroller starts, because OnRowReveal reads from it.
  users_ = RankUsers(users, clan, RankBy::Prestige);
  UpdateButtons();
  scroller_->Init([]() -> GameObject& { return Make<ClanUserRow>("Row"); }, static_cast<int>(users_.size()));
}

// The selection is passed on each reveal, since SetSelected reaches only the rows that exist at
// that moment.
void ClanUsersTab::OnRowReveal(GameObject& row, int index) const {
  const ClanUser& member = users_.at(index);
  row.GetComponent<ClanUserRow>()->SetData(member, selected_ && selected_->Id == member.Id, true);
}

// Expects a member from the ranked list, as an unranked one still has the default Member role.
void ClanUsersTab::SetSelected(const ClanUser& member) {
  selected_ = member;
  for (auto* row : Object().GetComponentsInChildren<ClanUserRow>()) row->SetSelected(row->User().Id == member.Id);
  UpdateButtons();
}

bool ClanUsersTab::OwnerSelected(ClanMemberRole role) const {
  return myRole_ == ClanMemberRole::Admin && selected_ && selected_->Role == role;
}

// The owner may kick anyone else, a sub-admin only plain members, and nobody themselves.
bool ClanUsersTab::CanKick() const {
  if (!selected_ || selected_->IsMe()) return false;
  return myRole_ == ClanMemberRole::Admin ||
         (myRole_ == ClanMemberRole::SubAdmin && selected_->Role == ClanMemberRole::Member);
}

// Runs after every change of role or selection. Plain members don't see the actions at all.
void ClanUsersTab::UpdateButtons() {
  const bool canDemote = OwnerSelected(ClanMemberRole::SubAdmin);
  actions_->SetActive(myRole_ != ClanMemberRole::Member);
  demote_.Trigger->Object().SetActive(canDemote);
  // Promote and demote take turns: the owner sees demote while a sub-admin is selected, and
  // otherwise promote, which works only for a plain member. A sub-admin sees neither.
  promote_.Trigger->Object().SetActive(myRole_ == ClanMemberRole::Admin && !canDemote);
  promote_.Trigger->SetInteractable(OwnerSelected(ClanMemberRole::Member));
  kick_.Trigger->SetInteractable(CanKick());
}

void ClanUsersTab::Ask(const RoleAction& action) const {
  if (selected_) action.MemberName->SetText(selected_->DisplayName);
  action.Popup->Show();
}

// The rule is checked again because the selection may have changed or gone while the dialog was
// open.
void ClanUsersTab::PromoteSelectedUser() {
  if (OwnerSelected(ClanMemberRole::Member)) RefreshAfter(NakamaClient::PromoteMember(clanId_, selected_->Id));
}

void ClanUsersTab::DemoteSelectedUser() {
  // Whatever the server says, the list shows what came of it.
  if (OwnerSelected(ClanMemberRole::SubAdmin))
    RefreshAfter(ClansService::DemoteUser(clanId_, selected_->Id).Then([](bool) {}));
}

void ClanUsersTab::KickSelectedUser() {
  if (CanKick()) RefreshAfter(NakamaClient::KickMember(clanId_, selected_->Id));
}

// A cached reload could show the old roles, as the member list stays fresh for some seconds.
void ClanUsersTab::RefreshAfter(const Promise<>& change) {
  ClansWindow::Instance()->Await(change).Then([this] { UpdateView(false); });
}

}  // namespace Crownspire::Clans::Ui
