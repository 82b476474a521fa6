/*
 * Runs the search for a clan to join, with one state deciding what is visible. Random searches and
 * searches by code both pass through Search, which drops the selection, enters Loading and ends in
 * a found, empty or error state. Results are kept sorted, and rows read them by index as they are
 * revealed. The clan chosen through SetSelectedData is the one JoinToGroup acts on.
 */
#include "game/clans/search/clan_search_panel.h"
#include <algorithm>
#include "base/text.h"
#include "engine/kit/kit.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/clans/clans_service.h"
#include "game/clans/search/clan_search_result_row.h"
#include "game/clans/window/clans_window.h"
#include "game/economy/score/score_system.h"
#include "game/online/client/failure_term.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire::Clans::Ui {

void ClanSearchPanel::Awake() {
  scroller_->OnElementReveal.Connect(this, [this](GameObject& row, int index) { OnRowReveal(row, index); });
  codeInput_->Changed.Connect(this, [this](const std::string&) { OnCodeChanged(); });
  joinButton_->SetInteractable(false);
  SetState(States::Init);
}

// At most one of the list and the three notices is shown in each state; Init and Loading show none
// of them.
void ClanSearchPanel::SetState(States state) {
  state_ = state;
  refreshButton_->SetInteractable(state != States::Loading);
  internetErrorText_->SetActive(state == States::InternetError);
  noGroupsText_->SetActive(state == States::NoGroups);
  notFoundText_->SetActive(state == States::NotFound);
  scrollerGroup_->SetActive(state == States::RandomClans || state == States::SearchResult);
  resultsHeader_->SetTerm(state == States::SearchResult ? "clans.search.code_results" : "clans.search.random_results");
}

void ClanSearchPanel::UpdateRandomGroups() {
  // Loading also serves as a lock. Without it two searches could run at once and the later answer
  // would overwrite the other's results.
  if (state_ != States::Loading) Search(ClansService::GetRandomClans(), States::RandomClans, States::NoGroups);
}

void ClanSearchPanel::FindByCode() {
  if (state_ == States::Loading) return;
  findByCodePopup_->Hide();
  // A code without a match yields a record with an empty Id. Turning it into an empty list lets
  // Search end in NotFound.
  const auto asList = [](const ClanSearchResult& found) { return found.Id.empty() ? Results() : Results{found}; };
  Search(ClansService::GetClanByCode(codeInput_->GetText()).Then(asList), States::SearchResult, States::NotFound);
}

void ClanSearchPanel::Search(const Promise<Results>& request, States whenFound, States whenEmpty) {
  // The selection goes before the request starts, as the chosen clan may not be among the new
  // results.
  selected_.reset();
  joinButton_->SetInteractable(false);
  SetState(States::Loading);
  ClansWindow::Instance()
      ->Await(request)
      .Then([this, whenFound, whenEmpty](const Results& results) {
        results_ = results;
        // Most crowns come first, and equals keep the order they arrived in: 5, 9, 5 becomes 9 and
        // then the two fives as they were.
        std::ranges::stable_sort(results_, std::greater(), &ClanSearchResult::Prestige);
        SetState(results_.empty() ? whenEmpty : whenFound);
        ShowResults();
      })
      .Catch([this](const std::exception& error) {
        Kit::SetNoticeTerm(*internetErrorText_, Cloud::FailureTerm(error, "clans.error"));
        SetState(States::InternetError);
      });
}

void ClanSearchPanel::ShowResults() {
  scroller_->Init([]() -> GameObject& { return Make<ClanSearchResultRow>("Row"); }, static_cast<int>(results_.size()));
}

void ClanSearchPanel::OnRowReveal(GameObject& row, int index) const {
  const ClanSearchResult& result = results_.at(index);
  // A row revealed after the choice was made takes its highlight from here, because
  // SetSelectedData reaches only the rows that exist at that time.
  row.GetComponent<ClanSearchResultRow>()->SetData(result, selected_ && selected_->Id == result.Id);
}

void ClanSearchPanel::ShowCodePopup() {
  // The field may still hold an earlier code, so the find button is set afresh before the popup
  // opens.
  OnCodeChanged();
  findByCodePopup_->Show();
}

void ClanSearchPanel::OnCodeChanged() {
  codeInput_->SetText(Strings::ToUpper(codeInput_->GetText()));
  // The length must match exactly: "AB12" keeps the button off and "AB12C" turns it on.
  findByCodeButton_->SetInteractable(Strings::Length(codeInput_->GetText()) == CodeLength);
}

void ClanSearchPanel::SetSelectedData(const ClanSearchResult& result) {
  selected_ = result;
  for (auto* row : Object().GetComponentsInChildren<ClanSearchResultRow>())
    row->SetSelected(row->Data().Id == result.Id);
  // Too few crowns do not disable the button. JoinToGroup checks them on the press, so that the
  // player can be told how many are needed.
  joinButton_->SetInteractable(result.UsersCount < ClanSettings::Get().MaxUsersInClan && result.DisableTime == 0);
}

void ClanSearchPanel::JoinToGroup() {
  if (!selected_) return;
  if (Utils::ScoreSystem::Instance()->AllCrowns() < selected_->PrestigeToJoin) {
    return ShowNeedPrestigePopup(selected_->PrestigeToJoin);
  }
  const Ref<ClansWindow> window = ClansWindow::Instance();
  window->Await(ClansService::JoinToClan(selected_->Id)).Then([window] { window->UpdateState(); });
}

void ClanSearchPanel::ShowNeedPrestigePopup(int prestige) {
  prestigeValueText_->SetText(std::to_string(prestige));
  needPrestigePopup_->Show();
}

}  // namespace Crownspire::Clans::Ui
