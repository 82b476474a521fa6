#include "game/foundation/scenes/data_share_system.h"

#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/storage/pref_names.h"

namespace Crownspire::Utils {
namespace {

constexpr int TargetFrameRate = 60;

/// Drops what was kept beside the old save and would contradict the new one.
void ForgetOldProgress() {
  SecurePrefs::DeleteKey(PrefNames::GemsSink);
  SecurePrefs::DeleteKey(PrefNames::GemsSource);
  // PENDING(LocationsList): per city, ResetCache its improvements; delete its crowns key and this month's tower keys
}

}  // namespace

std::string DataShareSystem::CurrentLocationName() const {
  // PENDING(LocationInfo): return CurrentLocation != nullptr ? CurrentLocation->Name : "";
  return "";
}

void DataShareSystem::OnCreated() {
  Application::Get().TargetFrameRate = TargetFrameRate;
  Mobile::Initialize();
  // PENDING(BuildingParams): when BuidingParameters is null, GetData it under BuidingParametersPath
  if (!SimulateMode) Init();
}

void DataShareSystem::Init() {
  for (const ManagerTable::Entry take : managers_.StartOrder) take()->Object().SetActive(true);
  for (const ManagerTable::Entry take : managers_.RestartOrder) systems_.push_back(take());
}

void DataShareSystem::ResetGameWithSave([[maybe_unused]] const Saves::OnlineSaveData& saveData) {
  // PENDING(SaveSystem): unless SetLastSave(saveData) stored it, show Popups::UnknownError and return
  PrepareToRestart();
}

void DataShareSystem::PrepareToRestart() {
  // PENDING(MainUiSystem): ShowLoadingScreen()
  // PENDING(BuildingsPool): DeleteAll()
  // PENDING(ImprovementsSystem): DeleteAll()
  ForgetOldProgress();
  SecurePrefs::SetBool(PrefNames::ShowSuccessAfterLoad, true);
  SecurePrefs::Flush();
  StartRoutine(TearDown());
}

Routine DataShareSystem::TearDown() {
  co_await EndOfFrame{};
  const Singletons::NoCreation noCreation;
  // The scene goes first, while the managers that its last hooks may call are still there.
  Scenes::Unload();
  for (const Ref<Component>& system : systems_) {
    if (system) system->Object().DestroyNow();
  }
  Object().Destroy();
  Scenes::Load(SceneSystem::MainUiSceneName);
}

}  // namespace Crownspire::Utils
