/*
 * Fills the card of the player's clan and sends edits of its motto and minimum to the service.
 * SetData decides by the player's role which fields can be edited and which warning the leave
 * popup carries, and it keeps the clan's id for the requests that edits make later. Typed text is
 * cleaned or parsed first and sent only if it passes the checks.
 */
#include "game/clans/profile/clan_profile_view.h"
#include <utility>
#include "base/numbers.h"
#include "base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/clans/clans_service.h"
#include "game/clans/profile/leaving.h"
#include "game/clans/window/clans_window.h"
#include "game/foundation/typed_text.h"

namespace Crownspire::Clans::Ui {
namespace {

void SetEditable(InputField& input, bool editable) {
  input.GetComponent<Button>()->SetInteractable(editable);
  input.Object().FindChild("Pencil")->SetActive(editable);
}

// The three cases mirror those of LeaveMyClan, so a change to one must be matched in the other for
// the warning to stay true.
std::string_view LeaveTerm(const ClanInfo& clan) {
  if (clan.MyRole() != ClanMemberRole::Admin) return "clans.leave.member";
  return clan.UsersCount == 1 ? "clans.leave.last" : "clans.leave.owner";
}

}  // namespace

void ClanProfileView::Awake() {
  mottoInput_->EditEnded.Connect(this, [this](const std::string&) { OnMottoEdited(); });
  minPrestigeInput_->EditEnded.Connect(this, [this](const std::string&) { OnMinPrestigeEdited(); });
}

void ClanProfileView::SetData(const ClanInfo& clan) {
  clanId_ = clan.Id;
  summary_->SetData(clan);
  mottoInput_->SetText(clan.Motto());
  minPrestigeInput_->SetText(ToFixed(clan.PrestigeToJoin, 0));
  SetEditable(*mottoInput_, clan.MyRole() == ClanMemberRole::Admin);
  SetEditable(*minPrestigeInput_, clan.MyRole() != ClanMemberRole::Member);
  leaveText_->SetTerm(LeaveTerm(clan));
}

void ClanProfileView::OnMottoEdited() {
  const ClanSettings& settings = ClanSettings::Get();
  const std::string motto = Utils::CleanTypedText(mottoInput_->GetText(), settings.MottoMaxLength);
  mottoInput_->SetText(motto);
  if (Strings::Length(motto) < settings.MottoMinLength) return;
  ClansWindow::Instance()->Await(ClansService::Instance()->UpdateMotto(clanId_, motto));
}

void ClanProfileView::OnMinPrestigeEdited() {
  const std::optional<std::int64_t> crowns = ParseInt(Strings::Trim(minPrestigeInput_->GetText()));
  // The range check protects the cast below: 3000000000 parses as a 64-bit number but does not fit
  // a 32-bit int, so the field goes back to "0" and no request is made.
  if (!crowns || *crowns < 0 || !std::in_range<int>(*crowns)) return minPrestigeInput_->SetText("0");
  ClansWindow::Instance()->Await(ClansService::Instance()->UpdateMinPrestige(clanId_, static_cast<int>(*crowns)));
}

void ClanProfileView::LeaveGroupClick() {
  // The continuation holds the window and not the card, so it does not depend on this view while
  // the request runs.
  const Ref<ClansWindow> window = ClansWindow::Instance();
  window->Await(LeaveMyClan()).Then([window] { window->UpdateState(); });
}

}  // namespace Crownspire::Clans::Ui
