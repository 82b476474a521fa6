/*
 * Defines what each mode of the city screen shows and hides. AddModes registers an enter and an
 * exit handler per mode, so that a change of State undoes the old mode and applies the new one
 * without the caller knowing either. All visibility of groups goes through Fade or SetShown, which
 * share one tween per group in fades_.
 */
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/economy/field/field_editor.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/tween_helper.h"

namespace Crownspire::UI {

void LocationUiSystem::AddModes() {
  State.Add(Mode::Playing,
            {.Enter = [this](Mode, Mode) { SetPlaying(true); }, .Exit = [this](Mode, Mode) { SetPlaying(false); }});
  State.Add(Mode::Moving,
            {.Enter = [this](Mode, Mode) { SetMoving(true); }, .Exit = [this](Mode, Mode) { SetMoving(false); }});
  AddPanelMode(Mode::Popup, popupGroup_);
  // A full-height window leaves only the balances above it, so that nothing peeks over its top edge.
  AddPanelMode(Mode::Achievements, AchievementsPanel, {header_});
  AddPanelMode(Mode::Leaderboard, LeaderboardsPanel, {header_, GemsPanel});
  AddPanelMode(Mode::Avatars, AvatarsPanel);
  AddPanelMode(Mode::Quests, QuestsPanel);
  AddPanelMode(Mode::Workers, WorkersPanel, {header_});
  AddPanelMode(Mode::X2AdPopup, X2PopupPanel);
  AddPanelMode(Mode::X2AdSuccess, X2SuccessPanel);
  AddPanelMode(Mode::Clans, ClansPanel, {header_});
  AddPanelMode(Mode::ClanProfile, ClanProfilePanel, {header_, GemsPanel});
}

void LocationUiSystem::AddPanelMode(Mode mode, const Ref<CanvasGroup>& panel, const Groups& covered) {
  SetShown(*panel, false);
  const bool coversAtOnce = mode == Mode::Clans || mode == Mode::ClanProfile;
  // The panel and the covered groups are captured by value. The list is a temporary at the call in
  // AddModes, and a reference to it would dangle when the handler runs later.
  const auto show = [=, this](bool shown) {
    // Avatars is the mode that may stay over an open tab, so the bottom menu is locked meanwhile
    // to keep the tab from being switched.
    if (mode == Mode::Avatars) TabsSystem->BottomMenu->Interactable = !shown;
    Fade(*panel, shown);
    for (const Ref<CanvasGroup>& part : covered) coversAtOnce ? SetShown(*part, !shown) : Fade(*part, !shown);
  };
  const auto enter = [show, this](Mode previous, Mode next) {
    OnPanelOpening(previous, next);
    show(true);
  };
  State.Add(mode, {.Enter = enter, .Exit = [show](Mode, Mode) { show(false); }});
}

void LocationUiSystem::OnPanelOpening(Mode previous, Mode next) {
  if (next == Mode::Popup) Utils::TriggerEvent(Events::LocationPopupOpenEvent{next});
  // Update returns to Playing while a tab is open, so without this the new window would close
  // again on the next frame.
  if (next == Mode::Popup || next == Mode::Achievements || next == Mode::Leaderboard) CloseTab();
  // Back from a clan's profile, the board is still the one that the player left.
  if (next == Mode::Leaderboard && previous == Mode::ClanProfile)
    Prefs::SetInt(Utils::PrefNames::LeadeboardNeedUpdateAfterOpen, 0);
}

void LocationUiSystem::SetPlaying(bool playing) {
  Fade(*TowerButton, playing);
  BuildingOverlays->SetActive(playing);
  ShowSideButtons(playing);
}

void LocationUiSystem::SetMoving(bool moving) {
  for (const Ref<GameObject>& button : {LeaderboardButton, AchievementsButton, leaveButtons_})
    button->SetActive(!moving);
  if (moving) CloseTab();
  Fade(*TabsSystem->BottomMenu, !moving);
  for (const Ref<CanvasGroup>& control : {CancelMoveButton, ConfirmMoveButton, moveHint_}) Fade(*control, moving);
  // This runs on every way out of Moving, whether by cancelling, by confirming or by another mode
  // being set, so no move stays open behind the next mode.
  if (!moving) Locations::FieldEditor::Instance()->CompleteMove(true);
}

void LocationUiSystem::CloseTab() {
  TabsSystem->SetCurrentTab(Enums::MenuTabs::None);
}

void LocationUiSystem::ShowSideButtons(bool shown) {
  for (const Ref<GameObject>& buttons : SideButtons) buttons->SetActive(shown);
}

void LocationUiSystem::Fade(CanvasGroup& group, bool shown) {
  Tween& fade = fades_[&group];
  fade.Kill();
  // What is on its way out mustn't take the second half of a double tap.
  group.Interactable = shown;
  fade = shown ? Utils::TweenHelper::FadeIn(group) : Utils::TweenHelper::FadeOut(group, true);
}

void LocationUiSystem::SetShown(CanvasGroup& group, bool shown) {
  // A fade still running would go on changing Alpha after it is set here.
  fades_[&group].Kill();
  group.Interactable = shown;
  group.Alpha = shown ? 1 : 0;
  group.Object().SetActive(shown);
}

}  // namespace Crownspire::UI
