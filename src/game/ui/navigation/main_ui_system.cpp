/*
 * Runs the game's navigation as two small state machines, one for the menu screen and one for the
 * popup, with a spinner that pauses the second. Popups go into a queue; each Update first frees a
 * popup whose panel has died, then shows the next one that may appear, then handles the back key.
 * The popup's value is held until its fade-out ends, and that is what keeps the next one waiting.
 * The screen's value changes as soon as a slide begins. Both announce their changes by events,
 * sent after the fields are set, so a listener that asks this object sees the new state.
 */
#include "game/ui/navigation/main_ui_system.h"

#include "base/log.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/legal/legal_manager.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/tween_helper.h"
#include "game/ui/buttons/navigation_buttons.h"

namespace Crownspire::UI {

using Enums::Direction;
using Enums::MenuScreens;
using Enums::Popups;

namespace {

// Links ShowLoadingScreen, which sets the tag, with Start, which looks for it.
constexpr char LoadingTag[] = "Loading";

// Holds a pointer to a member instead of a panel, so the table can be constant while the panels
// are set later for each object.
struct PopupKind {
  Popups Value;
  Ref<GameObject> MainUiSystem::*Panel;
  bool BackKeyCloses;
};

// A popup with a panel of its own needs a row here: Start hides the panels by this table, and
// GetScreen and the back key look them up in it.
constexpr PopupKind PopupKinds[] = {
    {Popups::DailyBox, &MainUiSystem::DailyGiftBoxScreen, false},
    {Popups::GiftSuccess, &MainUiSystem::GiftSuccessScreen, true},
    {Popups::WonderReceived, &MainUiSystem::WonderScreen, true},
    {Popups::CloudNeedFacebook, &MainUiSystem::CloudNeedFacebookScreen, true},
    {Popups::CloudAutosave, &MainUiSystem::CloudAutoSaveScreen, true},
    {Popups::SaveSync, &MainUiSystem::SaveSyncScreen, false},
    {Popups::CloudError, &MainUiSystem::CloudErrorPopup, true},
    {Popups::CloudSaved, &MainUiSystem::CloudSavedPopup, true},
    {Popups::CloudLoaded, &MainUiSystem::CloudLoadedPopup, true},
    {Popups::CityUnlocked, &MainUiSystem::CityUnlockedPopup, true},
    {Popups::PassiveIncome, &MainUiSystem::PassiveIncomePopup, false},
    {Popups::UnknownError, &MainUiSystem::UnknownErrorPopup, true},
    {Popups::Consent, &MainUiSystem::ConsentPopup, false},
};

// Gives null for a value without a row, such as the Custom that notices use.
const PopupKind* KindOf(Popups popup) {
  const PopupKind* kind = std::ranges::find(PopupKinds, popup, &PopupKind::Value);
  return kind != std::end(PopupKinds) ? kind : nullptr;
}

// A null panel becomes an empty optional. This keeps "use the popup's own panel" apart from "the
// custom panel was destroyed", which is a filled optional with a dead reference and makes
// ShowNextPopup drop the item.
PopupQueueItem MakeItem(Popups popup, bool showOnlyOnLocation, GameObject* panel, std::function<void()> action) {
  return {popup, showOnlyOnLocation, panel != nullptr ? std::optional<Ref<GameObject>>(panel) : std::nullopt,
          std::move(action)};
}

/// Where a panel lies when it is just beyond that edge of the screen; none, with an error, above and below.
std::optional<float> Beyond(Direction side, const GameObject& panel) {
  // Screens rest at 0, so one panel width away is just out of sight: a panel 1080 wide waits at
  // -1080 on the left or 1080 on the right.
  if (side == Direction::Left) return -panel.Transform().Size().X;
  if (side == Direction::Right) return panel.Transform().Size().X;
  Log::Error("Transition from {} not supported", Enums::Name(side));
  return std::nullopt;
}

/// Puts a panel above its siblings, ready to fade in.
CanvasGroup& Raise(GameObject& panel) {
  // The position is reset because a panel may have been laid out elsewhere. The active flag is not
  // touched here.
  panel.SetAsLastSibling();
  panel.Transform().Position = {};
  CanvasGroup& group = panel.GetOrAddComponent<CanvasGroup>();
  group.Alpha = 0;
  return group;
}

}  // namespace

// Turns off every listed panel but the start screen. EmptyScreen is not in the list and keeps the
// state it had. The first screen is set directly, without a MenuScreenShowEvent.
void MainUiSystem::Start() {
  currentScreen_ = GetScreen(StartScreen);
  currentScreenValue_ = StartScreen;
  std::vector panels{LocationsSceen, SettingsScreen, LanguagesScreen, GiftsScreen, CloudSettingsScreen, SpinnerScreen};
  for (const PopupKind& kind : PopupKinds) panels.push_back(this->*kind.Panel);
  for (const Ref<GameObject>& panel : panels) {
    if (panel) panel->SetActive(panel == currentScreen_);
  }
  // Every slide ends at this place, so the first screen starts there too.
  if (currentScreen_) currentScreen_->Transform().Position = {};
  // ShowScreen ignores calls until this is set.
  loaded_ = true;

  // The flag is cleared once used, so the message appears a single time. Consent is put in front
  // after it, so when both apply the player sees consent first.
  if (SecurePrefs::GetBool(Utils::PrefNames::ShowSuccessAfterLoad)) {
    if (GameObject* loading = GameObject::FindWithTag(LoadingTag)) loading->Destroy();
    AddPopupAsFirst(Popups::CloudLoaded);
    SecurePrefs::SetBool(Utils::PrefNames::ShowSuccessAfterLoad, false);
  }
  const auto legal = Legal::LegalManager::Instance();
  if (!legal->HasAskedAboutConsent() && legal->IsConsentRequired()) AddPopupAsFirst(Popups::Consent);
}

void MainUiSystem::Update() {
  // A panel that died with its scene must not hold the queue for ever.
  if (currentPopupValue_ != Popups::None && !currentPopup_) ForceHidePopup();
  // The queue goes before the key, so a press in the frame that brings up a popup is meant for
  // that popup and not for the screen below.
  ShowNextPopup();
  if (Input::BackPressed()) HandleBackKey();
}

bool MainUiSystem::IsShowing(const GameObject& panel) const {
  return currentPopup_ && &currentPopup_->Object() == &panel;
}

// Queued items are compared by their custom panel; one that will use its popup's own panel matches
// only once it is showing.
bool MainUiSystem::IsShowingOrQueued(const GameObject& panel) const {
  return IsShowing(panel) || std::ranges::any_of(popupQueue_, [&](const PopupQueueItem& item) {
           return item.CustomObject && item.CustomObject->Get() == &panel;
         });
}

void MainUiSystem::AddPopupAsLast(Popups popup, bool showOnlyOnLocation, GameObject* customPopup,
                                  std::function<void()> actionBeforeShow) {
  popupQueue_.push_back(MakeItem(popup, showOnlyOnLocation, customPopup, std::move(actionBeforeShow)));
}

void MainUiSystem::AddPopupAsFirst(Popups popup, bool showOnlyOnLocation, GameObject* customPopup,
                                   std::function<void()> actionBeforeShow) {
  popupQueue_.insert(popupQueue_.begin(),
                     MakeItem(popup, showOnlyOnLocation, customPopup, std::move(actionBeforeShow)));
}

void MainUiSystem::ShowNextPopup() {
  // Both conditions last until the fade-out is over, so a new popup never overlaps a leaving popup
  // or the spinner.
  if (currentPopupValue_ != Popups::None || spinnerActive_) return;
  std::erase_if(popupQueue_, [](const PopupQueueItem& item) { return item.CustomObject && !*item.CustomObject; });
  // Takes the first item that may be shown now, not simply the first. With a city-only item A
  // ahead of B, the main menu shows B, and A keeps its place until a city is on screen.
  const auto next = std::ranges::find_if(
      popupQueue_, [this](const PopupQueueItem& item) { return !item.ShowOnlyOnLocation || CityIsOnScreen(); });
  if (next == popupQueue_.end()) return;

  // The item leaves the queue before its action runs, because the action may add popups, and that
  // would invalidate `next`.
  const PopupQueueItem item = std::move(*next);
  popupQueue_.erase(next);
  if (item.ActionBeforeShow) item.ActionBeforeShow();
  ShowPopup(item);
}

void MainUiSystem::ShowPopup(const PopupQueueItem& item) {
  if (currentPopup_) return Log::Error("Need close current popup: {}", Enums::Name(currentPopupValue_));
  // A custom panel wins over the table. If there is no panel, the item is already out of the
  // queue, so the error doesn't block those behind it.
  const Ref<GameObject> panel = item.CustomObject ? *item.CustomObject : GetScreen(item.Popup);
  if (!panel) return Log::Error("Can't find popup rect {}", Enums::Name(item.Popup));

  currentPopup_ = &Raise(*panel);
  // The same group may still be switched off from the last time HideCurrentPopup closed it.
  currentPopup_->Interactable = true;
  currentPopupValue_ = item.Popup;
  popupFadeIn_ = Utils::TweenHelper::FadeIn(*currentPopup_);
  Utils::TriggerEvent(Events::PopupShowEvent{item.Popup});
}

void MainUiSystem::HideCurrentPopup() {
  // A second call during the fade-out is ignored, so the fade is not restarted.
  if (currentPopupValue_ == Popups::None || popupFadeOut_.IsActive()) return;
  // With the panel gone or switched off there is nothing to fade, so the state is cleared at once.
  if (!currentPopup_ || !currentPopup_->Object().IsActiveSelf()) return ForceHidePopup();
  popupFadeIn_.Kill();
  // The second half of a double tap must not press a button of a popup that is already leaving.
  currentPopup_->Interactable = false;
  popupFadeOut_ = Utils::TweenHelper::FadeOut(*currentPopup_).OnComplete([this] { ForceHidePopup(); });
}

void MainUiSystem::ForceHidePopup() {
  // Also the end of the normal fade-out. Both tweens are stopped so that neither goes on changing
  // a panel that has been hidden.
  popupFadeIn_.Kill();
  popupFadeOut_.Kill();
  // The fields are emptied before the event goes out, and the event carries the value they held.
  const Popups hidden = std::exchange(currentPopupValue_, Popups::None);
  if (const Ref<CanvasGroup> group = std::exchange(currentPopup_, nullptr)) group->Object().SetActive(false);
  Utils::TriggerEvent(Events::PopupHideEvent{hidden});
}

void MainUiSystem::ShowScreen(MenuScreens nextMenu, Direction fromDir) {
  if (!loaded_) return;
  // Ends a slide still under way, so that its callback hides the old screen now. Going from
  // Locations to Settings and quickly back, a late callback would otherwise switch off Locations
  // after it had been shown again.
  screenTransition_.Complete();
  const Ref<GameObject> previous = currentScreen_;
  const Ref<GameObject> next = GetScreen(nextMenu);
  if (!previous || !next) return Log::Error("Screens is null");
  const std::optional<float> start = Beyond(fromDir, *next);
  // An unsupported direction or the screen already shown leaves everything as it is.
  if (!start || previous == next) return;

  // The old screen goes to the bottom with the new one just above it, so the new one slides over
  // it while raised popups stay on top.
  previous->SetSiblingIndex(0);
  previous->Transform().Position = {};
  next->SetSiblingIndex(1);
  next->Transform().Position = {*start, 0};
  next->SetActive(true);
  // `previous` is captured because currentScreen_ already names the new screen when this runs.
  screenTransition_ = Tween::MoveX(*next, 0, ScreenTransitionTime).SetEase(ScreenTransitionEase).OnComplete([previous] {
    previous->SetActive(false);
  });
  SetCurrentScreen(nextMenu, next);
}

// Slides the screen away with nothing sliding in; Empty becomes the current screen at once.
void MainUiSystem::HideCurrentScreen(Direction direction) {
  const Ref<GameObject> previous = currentScreen_;
  const std::optional<float> end = Beyond(direction, *previous);
  if (!end) return;
  screenTransition_.Complete();
  if (currentScreenValue_ == MenuScreens::Empty) return;

  screenTransition_ =
      Tween::MoveX(*previous, *end, ScreenTransitionTime).SetEase(ScreenTransitionEase).OnComplete([previous] {
        previous->SetActive(false);
      });
  SetCurrentScreen(MenuScreens::Empty, EmptyScreen);
}

void MainUiSystem::SetCurrentScreen(MenuScreens screen, Ref<GameObject> panel) {
  currentScreenValue_ = screen;
  currentScreen_ = std::move(panel);
  Utils::TriggerEvent(Events::MenuScreenShowEvent{screen});
}

// The popup still fades out, and queued popups stay queued.
void MainUiSystem::HideAll() {
  if (currentScreen_ && currentScreen_->IsActiveSelf()) HideCurrentScreen(Direction::Left);
  HideCurrentPopup();
  EmptyScreen->SetActive(false);
}

// Calls are not counted: one HideSpinner ends any number of ShowSpinner calls.
void MainUiSystem::ShowSpinner() {
  if (spinnerActive_) return;
  spinnerTween_.Complete();
  spinnerTween_ = Utils::TweenHelper::FadeIn(Raise(*SpinnerScreen));
  spinnerActive_ = true;
}

void MainUiSystem::HideSpinner() {
  if (!spinnerActive_) return;
  spinnerTween_.Complete();
  spinnerTween_ = Utils::TweenHelper::FadeOut(SpinnerScreen->GetOrAddComponent<CanvasGroup>()).OnComplete([this] {
    // Lowered only when the fade has ended, so the popup queue stays held until the spinner is
    // gone.
    spinnerActive_ = false;
    SpinnerScreen->SetActive(false);
  });
}

void MainUiSystem::ShowLoadingScreen() {
  GameObject& screen = LoadingScreen();
  screen.SetTag(LoadingTag);
  // Taken from its parent and kept across scenes, so that the cover outlives the scene that made
  // it.
  screen.SetParent(nullptr);
  screen.KeepAcrossScenes();
}

// A popup takes the key even when it may not be closed by it, so the screen below doesn't react.
// Without a popup, Empty leads to Locations, and Locations itself ignores the key.
void MainUiSystem::HandleBackKey() {
  if (Scenes::ActiveName() == Utils::SceneSystem::TowerSceneName || CityIsOnScreen()) return;
  if (currentPopupValue_ != Popups::None) {
    const PopupKind* kind = KindOf(currentPopupValue_);
    if (kind != nullptr && kind->BackKeyCloses) HideCurrentPopup();
  } else if (currentScreenValue_ == MenuScreens::Empty) {
    ShowScreen(MenuScreens::Locations, Direction::Left);
  } else if (currentScreenValue_ != MenuScreens::Locations) {
    // Follows the page's own back button, so the key and the button lead to the same place.
    if (auto* back = currentScreen_->GetComponentInChildren<Buttons::ScreenChangeButton>()) back->GoToNextScreen();
  }
}

bool MainUiSystem::CityIsOnScreen() const {
  return Scenes::ActiveName() == Utils::SceneSystem::LocationSceneName && currentScreenValue_ == MenuScreens::Empty;
}

Ref<GameObject> MainUiSystem::GetScreen(MenuScreens screen) const {
  switch (screen) {
    case MenuScreens::Empty: return EmptyScreen;
    case MenuScreens::Locations: return LocationsSceen;
    case MenuScreens::Settings: return SettingsScreen;
    case MenuScreens::Languages: return LanguagesScreen;
    case MenuScreens::Gifts: return GiftsScreen;
    case MenuScreens::CloudSettings: return CloudSettingsScreen;
  }
  // Reached by a value that has no case above.
  Log::Error("No have screen {}", Enums::Name(screen));
  return nullptr;
}

Ref<GameObject> MainUiSystem::GetScreen(Popups popup) const {
  if (const PopupKind* kind = KindOf(popup)) return this->*kind->Panel;
  Log::Error("No have popup {}", Enums::Name(popup));
  return nullptr;
}

}  // namespace Crownspire::UI
