/*
 * Builds the main menu's canvas, the managers and the panels, in that order. MainUiSystem is the
 * hub: each panel is bound to one of its fields, and some panels also get a reference to another
 * panel they work with. An existing MainUiSystem means that all of this is already there, and a
 * further load of the scene changes nothing.
 */
#include "app/managers.h"
#include "app/online_setup.h"
#include "app/scenes.h"
#include "engine/kit/kit.h"
#include "engine/ui/canvas.h"
#include "game/city_screen/offline_income/passive_income_popup.h"
#include "game/city_screen/wonders/wonder_popup_observer.h"
#include "game/online/saves/screens/cloud_popups.h"
#include "game/online/saves/screens/save_settings_screen.h"
#include "game/online/saves/screens/save_sync_popup.h"
#include "game/progression/gifts/daily_box_button.h"
#include "game/progression/gifts/daily_gifts_ui_system.h"
#include "game/progression/gifts/gift_success_panel.h"
#include "game/ui/main_menu/city_unlock_popup.h"
#include "game/ui/navigation/main_ui_system.h"
#include "game/ui/navigation/notices.h"
#include "game/ui/navigation/plain_screens.h"
#include "game/ui/settings/consent_popup.h"
#include "game/ui/settings/languages_screen.h"
#include "game/ui/settings/settings_ui_system.h"

namespace Crownspire {
namespace {

using namespace UI;

// Makes every panel of the menu and binds it to its field in `ui`. The caller still has to put the
// returned node below the canvas.
Node MenuPanels(MainUiSystem& ui) {
  // These two references are filled by Bind within the list and handed to later entries of the
  // same list. A braced list is evaluated from first to last, so the chooser must stay above
  // CityUnlockPopup and GiftSuccess above GiftsScreen; moved up, the later entry would be given an
  // empty reference.
  Ref<MainMenuSystem> chooser;
  Ref<GiftSuccessPanel> giftSuccess;
  const Node panels = Node("Panels").Stretch().Add({
      EmptyScreen().Bind(ui.EmptyScreen),
      Make<MainMenuSystem>("Chooser").Bind(chooser).Bind(ui.LocationsSceen),
      Make<SettingsUiSystem>("SettingsScreen").Bind(ui.SettingsScreen),
      LanguagesScreen().Bind(ui.LanguagesScreen),

      Make<GiftSuccessPanel>("GiftSuccess").Bind(giftSuccess).Bind(ui.GiftSuccessScreen),
      Make<DailyGiftsUiSystem>("GiftsScreen", giftSuccess).Bind(ui.GiftsScreen),
      Make<DailyBoxButton>("DailyBox").Bind(ui.DailyGiftBoxScreen),

      Make<SaveSettings::SaveSettingsScreen>("CloudSettingsScreen").Bind(ui.CloudSettingsScreen),
      Make<SaveSettings::NeedFacebookPopup>("NeedSignInPopup").Bind(ui.CloudNeedFacebookScreen),
      Make<SaveSettings::AutosaveTogglePopup>("AutosavePopup").Bind(ui.CloudAutoSaveScreen),
      Make<SaveSettings::SaveSyncPopup>("SaveSyncPopup").Bind(ui.SaveSyncScreen),

      WonderReceivedPopup().Bind(ui.WonderScreen),
      Make<PassiveIncomePopup>("PassiveIncomePopup").Bind(ui.PassiveIncomePopup),

      MessagePopup("CloudErrorPopup", Kit::Icon("icons/warning", 200), "cloud.error_title", "cloud.error")
          .Bind(ui.CloudErrorPopup),
      MessagePopup("CloudSavedPopup", Kit::Icon("icons/cloud_upload", 200).Tint(Colors::Blue), "cloud.saved_title",
                   "cloud.saved")
          .Bind(ui.CloudSavedPopup),
      MessagePopup("CloudLoadedPopup", Kit::Icon("icons/cloud_download", 200).Tint(Colors::Blue), "cloud.loaded_title",
                   "cloud.loaded")
          .Bind(ui.CloudLoadedPopup),
      MessagePopup("UnknownErrorPopup", Kit::Icon("icons/warning", 200), "error.title", "error.unknown")
          .Bind(ui.UnknownErrorPopup),
      Make<CityUnlockPopup>("CityUnlockedPopup", chooser).Bind(ui.CityUnlockedPopup),
      Make<ConsentPopup>("ConsentPopup").Bind(ui.ConsentPopup),
      SpinnerScreen().Bind(ui.SpinnerScreen),
  });
  return panels;
}

}  // namespace

void BuildMainMenuScene() {
  // All of this scene outlives it, so it is built only at the launch and after a restart with another save.
  if (MainUiSystem::Existing()) return;

  // Managers may queue popups as they come up, and the panels read the managers: hence this order.
  MainUiSystem& ui =
      Node("MenuCanvas").With<Canvas>(Canvas::MenuOrder).With<MainUiSystem>().InScene().Get<MainUiSystem>();
  // The function itself is handed over, not its result, so no loading screen is built at this
  // point.
  ui.LoadingScreen = LoadingScreen;
  GameObject::Create("DataShareSystem").AddComponent<Utils::DataShareSystem>(App::Managers());
  MenuPanels(ui).In(ui.Object());
  // Taking the flag clears it, so the notice appears once per reset. The server starts before the
  // scenes are registered, hence damage found during its start is known by now. It comes last,
  // when the panels are in place.
  if (App::OnlineSetup::TakeFreshStart()) ShowNotice("ServerResetPopup", "own_server.reset_title", "own_server.reset");
}

}  // namespace Crownspire
