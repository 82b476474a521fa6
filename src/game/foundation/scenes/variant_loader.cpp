/*
 * Brings the game up to its main menu: it picks one of three picture sizes from the screen's
 * longer side, loads the bundles one after another and then opens the menu scene. LoadVariant
 * records the choice for the run and starts Load, which passes each arrived bundle to Use for its
 * sprites to be set up or its manifest to be checked. Failures are collected and shown together,
 * and a single one keeps the menu from opening.
 */
#include "game/foundation/scenes/variant_loader.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/scenes.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/scenes/bundle_manifest.h"
#include "game/foundation/scenes/load_failure_layout.h"
#include "game/foundation/scenes/scene_system.h"

namespace Crownspire::Utils {
namespace {

constexpr float LargestSmallScreen = 854;
constexpr float LargestMediumScreen = 2000;

// Held in the run's state and not in the object, so the static Variant can answer without an
// instance.
struct Chosen {
  std::string Variant = VariantLoader::V100;
};

/// From the largest pictures down.
constexpr std::array<const char*, 3> Variants = {VariantLoader::V100, VariantLoader::V50, VariantLoader::V25};

std::string SpriteFolder(std::string_view variant) {
  return Files::AssetFolder() + "/sprites." + std::string(variant);
}

/// Throws when the bundle is of no use.
void Use(const AssetBundle& bundle) {
  const std::string& name = bundle.Name();
  if (name.starts_with("sprites.")) {
    // The rest of the name is the variant: "sprites.v50" gives "v50".
    VariantLoader::UseSprites(name.substr(std::string_view("sprites.").size()));
  } else if (name != "audio" && name != "gamedata") {
    CheckManifest(Json::Parse(bundle.Read("manifest.json").value_or(""), name + "/manifest.json"));
  }
}

}  // namespace

const std::string& VariantLoader::Variant() {
  return RunState<Chosen>().Variant;
}

std::string VariantLoader::GetSuitableVariant() {
  return GetSuitableVariant(Display::PixelSize());
}

std::string VariantLoader::GetSuitableVariant(Vec2 screenPixels) {
  // Taking the longer side makes the result the same in portrait and landscape. A screen of 1080
  // by 1920 counts as 1920 and gets v50, one of 2400 gets v100, and exactly 854 still gets v25.
  const float side = std::max(screenPixels.X, screenPixels.Y);
  return side <= LargestSmallScreen ? V25 : side <= LargestMediumScreen ? V50 : V100;
}

void VariantLoader::UseSprites(const std::string& variant) {
  std::vector<std::string> smaller;
  // The fallbacks are the entries after the chosen one: v50 and v25 behind v100, v25 behind v50,
  // and none behind v25 or a name that is not in the list.
  const auto* const chosen = std::ranges::find(Variants, variant);
  if (chosen != Variants.end()) {
    for (const auto* other = chosen + 1; other != Variants.end(); ++other) smaller.push_back(SpriteFolder(*other));
  }
  Sprite::UseBundle(SpriteFolder(variant), smaller);
}

void VariantLoader::LoadVariant(const std::string& variant) {
  // Must be set before the routine starts, because Load builds the name of the sprite bundle from
  // it.
  RunState<Chosen>().Variant = variant;
  // Ends an earlier load, so that two never run side by side.
  loading_.Stop();
  loading_ = StartRoutine(Load());
}

Routine VariantLoader::Load() {
  Mobile::Get().Analytics->Initialize();

  const std::string sprites = "sprites." + Variant();
  const std::vector<std::string> bundles = {sprites,    "scenes",    "materials", "audio",
                                            "gamedata", "locations", "models",    "tower"};
  std::vector<std::string> failed;
  for (const std::string& bundle : bundles) {
    const AssetBundleRequest request = AssetBundle::Load(bundle);
    while (!request.IsDone()) co_await NextFrame{};
    // The null test comes first because Use needs a bundle. One that arrives but makes Use throw
    // counts as failed too, and the loop goes on to the next.
    if (!request.Bundle() || !Log::Guarded(bundle, [&request] { Use(*request.Bundle()); })) {
      Log::Error("Can't load the bundle {}", bundle);
      failed.push_back(bundle);
    }
  }
  if (!failed.empty()) {
    ShowLoadFailure(Strings::Join(failed, ", "));
    co_return;
  }

  // Loaded directly and not through ChangeScene, so this first change neither saves nor shows the
  // spinner.
  const std::shared_ptr<SceneLoad> menu = Scenes::Load(SceneSystem::MainUiSceneName);
  menu->AllowActivation = false;
  while (menu->Progress < SceneSystem::ReadyProgress) co_await NextFrame{};
  menu->AllowActivation = true;
}

}  // namespace Crownspire::Utils
