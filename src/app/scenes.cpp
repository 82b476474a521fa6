/*
 * Ties each scene's name to the function that builds it and then loads the loading scene. The
 * other builders run only when their scene is loaded by name.
 */
#include "app/scenes.h"

#include "engine/core/scenes.h"
#include "engine/kit/keyboard_bar.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/scenes/variant_loader.h"
#include "game/ui/main_menu/main_menu_system.h"
#include "game/ui/navigation/plain_screens.h"

namespace Crownspire {
namespace {

constexpr char LoadingSceneName[] = "Loading";

void BuildLoadingScene() {
  UI::LoadingScreen().InScene();
  KeyboardBar::Install();
  Utils::VariantLoader::Instance();
}

}  // namespace

void StartScenes(bool forPlayer) {
  Scenes::Register(LoadingSceneName, BuildLoadingScene);
  if (forPlayer) {
    // Decoding is started before the build, so that the pictures are under way while the panels
    // are made.
    Scenes::Register(Utils::SceneSystem::MainUiSceneName, [] {
      UI::MainMenuSystem::DecodeAhead();
      BuildMainMenuScene();
    });
  } else {
    Scenes::Register(Utils::SceneSystem::MainUiSceneName, BuildMainMenuScene);
  }
  Scenes::Register(Utils::SceneSystem::LocationSceneName, BuildLocationScene);
  Scenes::Register(Utils::SceneSystem::TowerSceneName, BuildTowerScene);
  // Loading comes last, when every name that a scene may ask for is registered.
  Scenes::Load(LoadingSceneName);
}

}  // namespace Crownspire
