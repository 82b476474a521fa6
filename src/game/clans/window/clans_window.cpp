/*
 * Runs the clans window as a state machine in which each registered state has one panel. Enabling
 * the window shows the spinner and asks the service for the player's clan, and the answer picks
 * the member or the search panel. A failure either replaces the panel with the error state or
 * appears in a popup above it.
 */
#include "game/clans/window/clans_window.h"
#include "engine/kit/kit.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/clans/clans_service.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/failure_term.h"

namespace Crownspire::Clans::Ui {

void ClansWindow::Awake() {
  AddState(States::Spinner, spinnerPanel_, "clans.title");
  AddState(States::Search, searchPanel_, "clans.title");
  AddState(States::Member, memberPanel_, "clans.my_clan");
  AddState(States::CreateGroup, createGroupPanel_, "clans.create.title");
  AddState(States::Error, errorText_, "clans.title");
  // `Init` has no panel; the machine only rests there until the first real state is set.
  state_.Set(States::Init);
}

void ClansWindow::AddState(States state, const Ref<GameObject>& panel, std::string_view titleTerm) {
  const auto enter = [this, panel, titleTerm](States, States) {
    for (GameObject* popup : popups_->Children()) popup->SetActive(false);
    // Whoever showed the spinner has just been hidden.
    spinnerPanel_->SetActive(false);
    title_->SetTerm(titleTerm);
    // This comes last because in the `Spinner` state the panel is the very spinner that was
    // switched off above.
    panel->SetActive(true);
  };
  state_.Add(state, {.Enter = enter, .Exit = [panel](States, States) { panel->SetActive(false); }});
}

void ClansWindow::UpdateState() {
  state_.Set(States::Spinner);
  ClansService::Instance()
      ->GetMyClan(false)
      .While(this)
      .Then([this](const std::optional<ClanInfo>& clan) {
        state_.Set(clan ? States::Member : States::Search);
        // Written only after an answer has come, so a failed request doesn't count as an opening.
        Prefs::SetInt(Utils::PrefNames::ClansWindowOpenedOnce, 1);
      })
      .Catch([this](const std::exception& error) { ShowError(error); });
}

void ClansWindow::ShowError(const std::exception& error) {
  Kit::SetNoticeTerm(*errorText_, Cloud::FailureTerm(error, "clans.error"));
  state_.Set(States::Error);
}

void ClansWindow::ShowErrorPopup(const std::exception& error) {
  const Cloud::NakamaException failure(error);
  // The server's own words, except where the player must see to the disk under the game's own server.
  if (failure.Status() != 0 && !Cloud::NakamaClient::IsDiskFailure(error)) {
    errorPopupText_->SetText(failure.what());
  } else {
    errorPopupText_->SetTerm(Cloud::FailureTerm(error, "clans.error"));
  }
  errorPopup_->Show();
}

void ClansWindow::SetSpinner(bool shown) {
  // In the `Spinner` state the spinner is the panel itself, and a request that ended early would
  // leave the window blank by hiding it.
  if (state_.CurrentState() != States::Spinner) spinnerPanel_->SetActive(shown);
}

Promise<> ClansWindow::LoadTab(Component& tab, const std::function<Promise<>()>& fill) {
  const Ref<CanvasGroup> group = &tab.Object().GetOrAddComponent<CanvasGroup>();
  // The tab is made transparent rather than inactive, so the check in the failure handler can
  // still tell whether the player has left it. A failed load leaves it transparent.
  group->Alpha = 0;
  return Await(fill()).Then([group] { group->Alpha = 1; }).Catch([this, group](const std::exception& error) {
    // The failure of a tab that has been left must not replace what the player is looking at now.
    if (group->Object().IsActiveInTree()) ShowError(error);
  });
}

}  // namespace Crownspire::Clans::Ui
