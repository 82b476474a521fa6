/*
 * Turns touches, the back key, ads and building moves into changes of one mode, held in State.
 * Most handlers here only set the mode; showing and hiding the windows happens in the enter and
 * exit handlers that AddModes registers. Update then corrects the result every frame for things
 * that change without a mode change, such as an open tab or a running tutorial. A tap on the field
 * passes through OnFingerDown and OnFingerTap, and ends in a picked bonus, collected coins or the
 * building popup.
 */
#include "game/city_screen/location_ui_system.h"

#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/city_screen/buildings/popup_building_panel.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/clans/profile/profile_leaderboard_view.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/field/field.h"
#include "game/economy/field/field_editor.h"
#include "game/economy/field/iso_helper.h"
#include "game/economy/income/passive_income.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/ads/mobile_ads_manager.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/tween_helper.h"
#include "game/progression/click_bonuses/click_bonus_object.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI {
namespace {

using Enums::MenuScreens;
using Enums::Popups;
using Locations::UserBuilding;
using Sound::SoundSystem;

/// The building that stands on the tile under the finger, or else the one whose picture is there.
UserBuilding* BuildingUnder(const Finger& finger) {
  const Locations::Field& field = *Locations::Field::Instance();
  const Vec3 tile = Utils::IsoHelper::GetIsoTilePosition(*field.World, finger);
  // The cast gives null both for an empty tile and for an object that isn't a building, and either
  // way the picture under the finger decides.
  auto* onTile = dynamic_cast<UserBuilding*>(field.GetTileObject(tile));
  return onTile != nullptr ? onTile : field.GetBuildingAt(finger.Position);
}

}  // namespace

// AddModes comes first, because setting Playing relies on its enter handler to show the tower
// button and the overlays. The panels must be bound by now, since AddModes hides each of them.
void LocationUiSystem::Awake() {
  AddModes();
  for (const Ref<CanvasGroup>& control : {CancelMoveButton, ConfirmMoveButton, moveHint_}) SetShown(*control, false);
  State.Set(Mode::Playing);
}

void LocationUiSystem::OnEnable() {
  Utils::ListenWhileActive<Events::BuildingMoveStartEvent>(this, &LocationUiSystem::OnMoveStart);
  Utils::ListenWhileActive<Events::BuildingMoveEndEvent>(this, &LocationUiSystem::OnMoveEnd);
  Utils::ListenWhileActive<Events::X2BoosterUsed>(this, &LocationUiSystem::OnX2BoosterUsed);
  Utils::ListenWhileActive<Events::VideoAdClosedEvent>(this, &LocationUiSystem::OnVideoAdClosed);
  Utils::ListenWhileActive(this, &LocationUiSystem::OnVideoAdReward);
  Touch::Get().FingerDown.Connect(this, [this](const Finger& finger) { OnFingerDown(finger); });
  Touch::Get().FingerTap.Connect(this, [this](const Finger& finger) { OnFingerTap(finger); });
  // The event only reports a booster that starts while this is active, so one that is already
  // running is read here.
  X2BoosterIcon->SetActive(Utils::ScoreSystem::Instance()->X2BoosterIsActive());
}

void LocationUiSystem::OnDisable() {
  Touch::Get().FingerDown.Disconnect(this);
  Touch::Get().FingerTap.Disconnect(this);
}

void LocationUiSystem::Update() {
  // Without this return, the lines below would switch the tower button, overlays and side buttons
  // back on while they are hidden for the picture.
  if (screenshot_.IsHiding()) return;
  if (State.CurrentState() == Mode::Moving) {
    const Locations::FieldEditor& editor = *Locations::FieldEditor::Instance();
    ConfirmMoveButton->GetComponent<Button>()->SetInteractable(editor.SelectedBuilding() != nullptr &&
                                                               editor.IsOnGoodSpot());
  }
  if (!TutorialMode) {
    // An open tab hides the buttons in Playing and ends the other modes, except Avatars. A mode
    // that must survive an open tab therefore has to close it on entry or be excepted here.
    const bool tabOpen = TabsSystem->IsTabOpen();
    if (State.CurrentState() == Mode::Playing) {
      TowerButton->Object().SetActive(!tabOpen);
      BuildingOverlays->SetActive(!tabOpen);
      ShowSideButtons(!tabOpen);
    } else if (State.CurrentState() != Mode::Avatars && tabOpen) {
      State.Set(Mode::Playing);
    }
    if (Input::BackPressed()) BackPressed();
  }
  // This comes last so that the tutorial wins over whatever the mode or the tab has just shown.
  if (TutorialMode) {
    ShowSideButtons(false);
    TowerButton->Object().SetActive(false);
  }
}

void LocationUiSystem::ClosePopup() {
  SoundSystem::Instance()->PlayClickSound();
  State.Set(Mode::Playing);
}

void LocationUiSystem::TogglePanel(Mode mode) {
  // ClosePopup plays the click itself, so either way there is one sound.
  if (State.CurrentState() == mode) return ClosePopup();
  SoundSystem::Instance()->PlayClickSound();
  State.Set(mode);
}

void LocationUiSystem::ShowBuildingPopup(UserBuilding& building) {
  // Both the field and the popup get the building before the mode changes, so the window never
  // opens on the previous one. The field keeps it after the popup closes, for MoveBuilding.
  selectedBuilding_ = &building;
  BuildingPopup->SetBuilding(&building);
  State.Set(Mode::Popup);
  SoundSystem::Instance()->PlayClickSound();
}

void LocationUiSystem::ShowClanProfilePanel(const Clans::ClanInfo& clan, const std::vector<Clans::ClanUser>& users,
                                            bool joinEnable) {
  if (State.CurrentState() == Mode::ClanProfile) return State.Set(Mode::Leaderboard);
  SoundSystem::Instance()->PlayClickSound();
  ClanProfilePanel->GetComponent<Clans::Ui::ProfileLeaderboardView>()->SetData(clan, users, joinEnable);
  State.Set(Mode::ClanProfile);
}

// The mode isn't set here. OnMoveStart sets it when BuildingMoveStartEvent arrives.
void LocationUiSystem::MoveBuilding() {
  SoundSystem::Instance()->PlayClickSound();
  Locations::FieldEditor::Instance()->StartMove(selectedBuilding_.Get());
}

void LocationUiSystem::ShowX2BoosterAd() {
  Ads::MobileAdsManager::Instance()->ShowRewardAd(Enums::VideoAdSources::X2Booster);
  SecurePrefs::SetBool(Utils::PrefNames::X2TweenPaused, false);
}

void LocationUiSystem::BackPressed() {
  MainUiSystem& menus = *MainUiSystem::Instance();
  // While a main menu popup or screen is up or still sliding, the back key isn't for the city.
  if (menus.CurrentPopup() != Popups::None || menus.CurrentScreen() != MenuScreens::Empty || menus.ScreenIsMooving())
    return;

  // Each press goes back one step: from a clan's profile to the leaderboard, from there to
  // Playing. In Playing the first press closes an open tab and the next one leaves for the
  // chooser. A move ignores the key and has to be ended with its own buttons.
  switch (State.CurrentState()) {
    case Mode::Moving:
    case Mode::Tab: return;
    case Mode::ClanProfile: return State.Set(Mode::Leaderboard);
    case Mode::Playing:
      return TabsSystem->IsTabOpen() ? CloseTab() : menus.ShowScreen(MenuScreens::Locations, Enums::Direction::Left);
    default: return ClosePopup();
  }
}

// Everything is hidden through screenshot_, because ReturnFromTowerScreenshoot restores only what
// went through it.
void LocationUiSystem::PrepareToTowerScreenshoot() {
  for (GameObject* part :
       {&TowerButton->Object(), &popupGroup_->Object(), PassiveSidePanel.Get(), BuildingOverlays.Get()})
    screenshot_.Hide(*part);
  for (const Ref<GameObject>& part : HeaderTransforms) screenshot_.Hide(*part);
  for (const Ref<GameObject>& buttons : SideButtons) screenshot_.Hide(*buttons);
}

void LocationUiSystem::PrepareToWelcomeTutorial() {
  Fade(*TowerButton, false);
  Utils::TweenHelper::FadeOut(*TabsSystem->BottomMenu);
  BuildingOverlays->SetActive(false);
  ShowSideButtons(false);
  for (const Ref<GameObject>& part : HeaderTransforms) part->SetActive(false);
}

void LocationUiSystem::OnVideoAdReward(const Events::VideoAdRewardEvent& event) {
  if (event.AdSource == Enums::VideoAdSources::X2Booster) State.Set(Mode::X2AdSuccess);
}

void LocationUiSystem::OnVideoAdClosed() {
  // Only the offer is closed, so the order of the two ad events doesn't matter: if the reward came
  // first, the mode is already X2AdSuccess and stays.
  if (State.CurrentState() == Mode::X2AdPopup) State.Set(Mode::Playing);
}

void LocationUiSystem::OnFingerDown(const Finger& finger) {
  if (finger.Index != 0) return;
  // A tap is reported after the finger went down, and the mode or the tab may change in between.
  // OnFingerTap compares with this state, so a touch that began on a window or an open tab doesn't
  // also select a building behind it.
  onFingerDownState_ = State.CurrentState();
  onFingerDownTabOpened_ = TabsSystem->IsTabOpen();
}

bool LocationUiSystem::IsFieldCovered() const {
  const MainUiSystem& menus = *MainUiSystem::Instance();
  const Popups popup = menus.CurrentPopup();
  const bool popupLetsThrough = popup == Popups::None || (popup == Popups::Tutorial && AllowSelectInTutorial);
  return menus.CurrentScreen() != MenuScreens::Empty || !popupLetsThrough;
}

void LocationUiSystem::OnFingerTap(const Finger& finger) {
  if (IsFieldCovered() || finger.IsOverUi || finger.Index != 0) return;
  // The tap that closes the popup is used up, so picking another building takes a second tap.
  if (State.CurrentState() == Mode::Popup) return ClosePopup();
  if (onFingerDownState_ != Mode::Playing || State.CurrentState() != Mode::Playing || onFingerDownTabOpened_ ||
      TabsSystem->BottomMenu->Alpha < 1)
    return;

  // Bonuses are tried before buildings: one that lies over a building takes the tap, and it can be
  // picked while AllowSelectBuilding is false.
  ClickBonuses::ClickBonusObject* bonus = ClickBonuses::ClickBonusObject::At(finger.Position);
  if (bonus != nullptr && bonus->CanPick) return bonus->SetUsed();

  UserBuilding* building = BuildingUnder(finger);
  if (building != nullptr && AllowSelectBuilding) TapBuilding(*building);
}

void LocationUiSystem::TapBuilding(UserBuilding& building) {
  Locations::PassiveIncome* income = building.PassiveComponent();
  // At a TimeLeft of 0 or less the tap collects the coins. A building without passive income, with
  // time left or with an upgrade in progress opens its popup instead.
  if (income != nullptr && income->TimeLeft() <= 0 && !building.UpgradeComponent()->UpgradeInProgress) {
    income->PickCoins();
  } else {
    ShowBuildingPopup(building);
  }
}

}  // namespace Crownspire::UI
