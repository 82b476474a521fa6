/*
 * Moves the game between scenes in two stages: the next scene loads up to a ready mark while the
 * old one stays up, and it is let in only once a city's buildings have gone back to their pool.
 * ChangeScene starts the load and Load holds it; when the engine reports the new active scene,
 * OnActiveSceneChanged fills a city if needed and announces the scene. The pending load in async_
 * doubles as the lock that refuses another change until then. LoadLocation hands the city over
 * through DataShareSystem, and the wanted tab and mode through two fields that PrepareCity reads
 * after the switch.
 */
#include "game/foundation/scenes/scene_system.h"

#include "base/log.h"
#include "engine/core/scenes.h"
#include "engine/iso/sprite_renderer.h"
#include "engine/render/read_ahead.h"
#include "engine/ui/image.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/simple_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/field/field.h"
#include "game/economy/improvements/improvements_system.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/tween_helper.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::Utils {
namespace {

constexpr float OpenDelaySeconds = 0.4f;

Image& Cover() {
  return *Ref<Image>(UI::MainUiSystem::Instance()->EmptyScreen->GetComponent<Image>());
}

/// Hides the field while its buildings are taken away.
void CoverCityWithItsPicture() {
  Image& cover = Cover();
  cover.SetSprite(Sprite::FromBitmap(TweenHelper::TakeScreenshoot()));
  cover.Transform().Position = {};
  cover.Object().SetAsFirstSibling();
  cover.Object().SetActive(true);
}

/// A city's first frame would otherwise decode its ground and buildings one by one; this way they are decoded side by
/// side while the save is written and the old scene ends.
void DecodeCityAhead(const Locations::LocationInfo& city) {
  DecodeAhead(Sprite::Find(city.LocationBackground));
  for (Locations::IBuilding* building : Locations::BuildingsPool::Instance()->GetBuildingsByLocation(city.Name)) {
    DecodeAhead(building->Renderer().GetSprite());
  }
}

}  // namespace

void SceneSystem::ChangeScene(const std::string& nextScene) {
  // Set from here until OnActiveSceneChanged clears it, so a refused call returns before it shows
  // the spinner or saves.
  if (async_) {
    Log::Info("Error on loading {}, async in progress: {}", nextScene, async_->Progress);
    return;
  }
  async_ = Scenes::Load(nextScene);
  // Keeps the old scene active when the load reaches ReadyProgress; otherwise the switch could
  // come before Load has emptied the field.
  async_->AllowActivation = false;
  UI::MainUiSystem::Instance()->ShowSpinner();
  // Guarded because the load already exists by now: a save that throws must not keep the routine
  // below from finishing the change.
  Log::Guarded("the save before a scene change", [] { Saves::SaveSystem::Instance()->SaveToAllLocation(); });
  loading_ = StartRoutine(Load(async_));
}

void SceneSystem::LoadLocation(const Locations::LocationInfo* location, Enums::MenuTabs showAfterLoading,
                               Enums::LocationUiStates popupAfterLoading) {
  const Ref<DataShareSystem> shared = DataShareSystem::Instance();
  // The city is already open, so hiding the menus is enough; nothing is saved or loaded, and the
  // tab and mode are not used.
  if (currentScene_ == LocationSceneName && shared->CurrentLocation == location) {
    UI::MainUiSystem::Instance()->HideAll();
    return;
  }
  showTabAfterLoading_ = showAfterLoading;
  showPopupAfterLoading_ = popupAfterLoading;
  shared->CurrentLocation = location;
  // With a change under way ChangeScene is going to refuse, so decoding would be wasted work; a
  // null city has no pictures to decode.
  if (location != nullptr && !async_) DecodeCityAhead(*location);
  ChangeScene(LocationSceneName);
}

void SceneSystem::LoadLastLocation(Enums::MenuTabs showAfterLoading, Enums::LocationUiStates popupAfterLoading) {
  LoadLocation(DataShareSystem::Instance()->CurrentLocation, showAfterLoading, popupAfterLoading);
}

void SceneSystem::OnEnable() {
  // The handler captures this object, so the connection must end when the object is disabled; the
  // next OnEnable makes a new one.
  Scenes::ActiveSceneChanged().Connect(this, [this](const std::string& next) { OnActiveSceneChanged(next); });
  WhenDisabled([this] { Scenes::ActiveSceneChanged().Disconnect(this); });
}

// The routine holds its own share of the load, which therefore stays valid between frames whatever
// happens to async_.
Routine SceneSystem::Load(std::shared_ptr<SceneLoad> load) {
  while (load->Progress < ReadyProgress) co_await NextFrame{};
  // This still names the scene being left, since it changes only after the new one has become
  // active.
  if (currentScene_ == LocationSceneName) {
    if (load->Name == TowerSceneName) {
      // The picture is taken at the end of the frame, and before the first building leaves, so
      // that it shows the city whole.
      co_await EndOfFrame{};
      Log::Guarded("the city's picture", CoverCityWithItsPicture);
    }
    if (const Ref<Locations::Field> field = Locations::Field::Instance()) {
      const RoutineHandle returning = field->StartRoutine(field->ReturnBuildingsToPoolAsync());
      // Activation ends the old scene, so it has to wait until the field has finished giving its
      // buildings back.
      co_await returning;
    }
  }
  load->AllowActivation = true;
}

// Runs for scene changes that ChangeScene did not start too, such as the first main menu, which
// VariantLoader loads itself; async_ is then null.
void SceneSystem::OnActiveSceneChanged(const std::string& next) {
  // A direct load may have overtaken ours.
  loading_.Stop();
  const Ref<UI::MainUiSystem> ui = UI::MainUiSystem::Instance();
  ui->HideSpinner();
  // A city that fails to load must not leave every later change refused.
  if (next == LocationSceneName) Log::Guarded("the city's loading", [this] { PrepareCity(); });
  if (next == MainUiSceneName) {
    ui->ShowScreen(Enums::MenuScreens::Locations, Enums::Direction::Left);
  } else {
    ui->HideAll();
  }
  // This screen also stands for "no menu" in later slides, where an old picture would hide the living city.
  Cover().SetSprite({});
  // Released after the city is prepared but before the event goes out, so a listener that asks for
  // another scene is not refused.
  async_ = nullptr;
  currentScene_ = next;
  TriggerEvent(Events::SceneLoadedEvent{currentScene_});
}

// An exception in one step skips the rest, so no tab or mode is opened over a city that failed to
// load.
void SceneSystem::PrepareCity() {
  Locations::ImprovementsSystem::Instance()->ChangeLocation(DataShareSystem::Instance()->CurrentLocation);
  Locations::Field::Instance()->Load(DataShareSystem::Instance()->CurrentLocationName());
  // The tab and mode are copied into the routine, so a later LoadLocation can't alter what this
  // visit opens.
  StartRoutine(OpenAfterLoading(showTabAfterLoading_, showPopupAfterLoading_));
}

Routine SceneSystem::OpenAfterLoading(Enums::MenuTabs tab, Enums::LocationUiStates mode) {
  co_await WaitSeconds{OpenDelaySeconds};
  // The player may have left the city during the delay, and then there is nothing to open.
  if (currentScene_ != LocationSceneName) co_return;
  // Relies on the order of the enum: Popup and the values after it are entered as modes and win
  // over the tab, while lower ones let the tab open.
  if (mode >= Enums::LocationUiStates::Popup) {
    UI::LocationUiSystem::Instance()->State.Set(mode);
  } else if (tab != Enums::MenuTabs::None) {
    UI::LocationTabsSystem::Instance()->SetCurrentTab(tab);
  }
}

}  // namespace Crownspire::Utils
