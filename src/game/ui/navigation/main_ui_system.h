#pragma once

#include "engine/core/object_pool.h"
#include "engine/tween/tween.h"
#include "game/foundation/enums.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::UI {

/// A popup that waits for its turn.
struct PopupQueueItem {
  Enums::Popups Popup = Enums::Popups::None;
  /// Waits until a city is on screen with no menu screen over it.
  bool ShowOnlyOnLocation = false;
  /// A panel to show in place of the popup's own. The item leaves the queue if that panel is destroyed.
  std::optional<Ref<GameObject>> CustomObject;
  /// Runs just before the popup is shown, to fill it.
  std::function<void()> ActionBeforeShow;
};

/// The navigation of the whole game, on the canvas that lies above every scene: one menu screen at a time, one popup
/// at a time from a queue, the spinner, and the back key outside cities and towers.
class MainUiSystem final : public Utils::PersistentSingleton<MainUiSystem> {
 public:
  Enums::MenuScreens StartScreen = Enums::MenuScreens::Locations;
  float ScreenTransitionTime = 0.5f;
  Ease ScreenTransitionEase = Ease::OutSine;

  /// The panels, all children of one object. The main menu's scene sets them.
  Ref<GameObject> EmptyScreen, LocationsSceen, SettingsScreen, LanguagesScreen, GiftsScreen, CloudSettingsScreen;
  Ref<GameObject> DailyGiftBoxScreen, GiftSuccessScreen, WonderScreen, CloudNeedFacebookScreen, CloudAutoSaveScreen,
      SaveSyncScreen, CloudErrorPopup, CloudSavedPopup, CloudLoadedPopup, CityUnlockedPopup, PassiveIncomePopup,
      UnknownErrorPopup, ConsentPopup;
  Ref<GameObject> SpinnerScreen;
  ObjectTemplate LoadingScreen;

  Enums::MenuScreens CurrentScreen() const { return currentScreenValue_; }
  /// A popup counts as shown until it has faded out.
  Enums::Popups CurrentPopup() const { return currentPopupValue_; }
  /// The popup shown is fading out, and takes no more taps.
  bool PopupIsLeaving() const { return popupFadeOut_.IsActive(); }
  bool IsShowing(const GameObject& panel) const;
  /// Shown, or waiting in the queue.
  bool IsShowingOrQueued(const GameObject& panel) const;
  bool ScreenIsMooving() const { return screenTransition_.IsPlaying(); }

  void AddPopupAsLast(Enums::Popups popup, bool showOnlyOnLocation = false, GameObject* customPopup = nullptr,
                      std::function<void()> actionBeforeShow = {});
  void AddPopupAsFirst(Enums::Popups popup, bool showOnlyOnLocation = false, GameObject* customPopup = nullptr,
                       std::function<void()> actionBeforeShow = {});
  void HideCurrentPopup();
  /// Without the fade.
  void ForceHidePopup();

  /// Screens slide only to the left and right.
  void ShowScreen(Enums::MenuScreens nextMenu, Enums::Direction fromDir);
  void HideCurrentScreen(Enums::Direction direction);
  /// Clears the way for a scene that has no menu.
  void HideAll();

  /// The spinner also holds the popup queue.
  void ShowSpinner();
  void HideSpinner();
  /// Covers the game until the next main menu has started.
  void ShowLoadingScreen();

 private:
  void Start() override;
  void Update() override;

  Ref<GameObject> GetScreen(Enums::MenuScreens screen) const;
  Ref<GameObject> GetScreen(Enums::Popups popup) const;
  bool CityIsOnScreen() const;
  void ShowNextPopup();
  void ShowPopup(const PopupQueueItem& item);
  void HandleBackKey();
  void SetCurrentScreen(Enums::MenuScreens screen, Ref<GameObject> panel);

  bool loaded_ = false;
  Enums::MenuScreens currentScreenValue_ = Enums::MenuScreens::Empty;
  Ref<GameObject> currentScreen_;
  Tween screenTransition_;

  Enums::Popups currentPopupValue_ = Enums::Popups::None;
  Ref<CanvasGroup> currentPopup_;
  Tween popupFadeIn_;
  Tween popupFadeOut_;
  std::vector<PopupQueueItem> popupQueue_;

  bool spinnerActive_ = false;
  Tween spinnerTween_;
};

}  // namespace Crownspire::UI
