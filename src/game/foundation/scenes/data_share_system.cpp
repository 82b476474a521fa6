/*
 * Starts the game's managers and replaces them when another save is loaded. OnCreated prepares the
 * device services and building parameters before Init takes the managers from the table. For a
 * restart, ResetGameWithSave stores the new save, PrepareToRestart clears leftovers of the old
 * one, and TearDown destroys the scene, the managers and this object before it loads the main
 * menu.
 */
#include "game/foundation/scenes/data_share_system.h"

#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "game/economy/buildings/building_params.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/improvements/improvements_system.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::Utils {
namespace {

constexpr int TargetFrameRate = 60;

/// Drops what was kept beside the old save and would contradict the new one.
void ForgetOldProgress() {
  SecurePrefs::DeleteKey(PrefNames::GemsSink);
  SecurePrefs::DeleteKey(PrefNames::GemsSource);
  // The board may hold crowns of the old game whose write was never confirmed.
  SecurePrefs::DeleteKey(PrefNames::LastPrestigeSended);
  // Read once, so that the tower keys of all cities are built from the same moment even if a
  // period ends during the loop.
  const DateTime now = Time::UtcNow();
  for (const Locations::LocationInfo& city : Locations::LocationsList::Shipped().Locations) {
    // Improvement data is shared and outlives the restart, so values cached under the old save
    // have to be dropped by hand.
    for (int index = 0; index < city.ImprovementCount(); ++index) city.Improvements->Improvements[index].ResetCache();
    SecurePrefs::DeleteKey(PrefNames::CrownsByLocation(city.Name));
    SecurePrefs::DeleteKey(PrefNames::MaxReachedTowerTop(city.Name, now));
    SecurePrefs::DeleteKey(PrefNames::MaxSendedTowerTop(city.Name, now));
  }
}

}  // namespace

std::string DataShareSystem::CurrentLocationName() const {
  return CurrentLocation != nullptr ? CurrentLocation->Name : "";
}

void DataShareSystem::OnCreated() {
  Application::Get().TargetFrameRate = TargetFrameRate;
  Mobile::Initialize();
  // Parameters that were set beforehand are kept.
  if (BuidingParameters == nullptr) {
    BuidingParameters = ResourceLoader::GetData<Locations::BuildingParams>(BuidingParametersPath);
  }
  if (!SimulateMode) Init();
}

void DataShareSystem::Init() {
  for (const ManagerTable::Entry take : managers_.StartOrder) take()->Object().SetActive(true);
  ResourceLoader::PrecacheAll();
  // Taking an instance also creates a manager that StartOrder didn't. The list keeps the order in
  // which TearDown destroys them.
  for (const ManagerTable::Entry take : managers_.RestartOrder) systems_.push_back(take());
}

bool DataShareSystem::ResetGameWithSave(const Saves::OnlineSaveData& saveData) {
  Saves::SaveSystem& saves = *Saves::SaveSystem::Instance();
  // Storing comes before anything is taken down, so a failure leaves the running game untouched.
  if (!saves.SetLastSave(saveData)) {
    if (saves.KeepsNewerSave()) {
      Saves::SaveSystem::TellAboutNewerSave();
    } else {
      UI::MainUiSystem::Instance()->AddPopupAsFirst(Enums::Popups::UnknownError);
    }
    return false;
  }
  PrepareToRestart();
  return true;
}

void DataShareSystem::PrepareToRestart() {
  UI::MainUiSystem::Instance()->ShowLoadingScreen();
  Locations::BuildingsPool::Instance()->DeleteAll();
  Locations::ImprovementsSystem::Instance()->DeleteAll();
  ForgetOldProgress();
  SecurePrefs::SetBool(PrefNames::ShowSuccessAfterLoad, true);
  // Written out now, so that the deleted keys and the success flag are on disk before the managers
  // go.
  SecurePrefs::Flush();
  StartRoutine(TearDown());
}

Routine DataShareSystem::TearDown() {
  // Lets the caller return first; the code that asked for the restart may belong to something
  // destroyed below.
  co_await EndOfFrame{};
  // Lives to the end of the routine, so it covers the unloading and the destruction of each
  // manager.
  const Singletons::NoCreation noCreation;
  // The scene goes first, while the managers that its last hooks may call are still there.
  Scenes::Unload();
  for (const Ref<Component>& system : systems_) {
    // A manager may already be gone, for instance destroyed along with another's object.
    if (system) system->Object().DestroyNow();
  }
  // Destroy and not DestroyNow, as this routine runs on this very object and still has to load the
  // scene.
  Object().Destroy();
  Scenes::Load(SceneSystem::MainUiSceneName);
}

}  // namespace Crownspire::Utils
