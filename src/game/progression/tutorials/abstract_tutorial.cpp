/*
 * Loads a tutorial's script, builds its screen and hands it to the popup queue, then gives the
 * running tutorial its fades. ShowScreen and HideScreen share one stored tween per sub-screen, and
 * EndWith destroys the object, which in turn ends the popup.
 */
#include "game/progression/tutorials/abstract_tutorial.h"

#include "base/log.h"
#include "engine/assets/asset_bundle.h"
#include "engine/ui/canvas_group.h"
#include "game/foundation/tween_helper.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::Tutorials {

GameObject* AbstractTutorial::Queue(std::string_view bundle, const std::string& name, Template make,
                                    bool onlyOnLocation) {
  const std::optional<AssetBundle> scripts = AssetBundle::Open(bundle);
  const std::optional<std::string> script = scripts ? scripts->Read(name + ".json") : std::nullopt;
  // A bundle that won't open and a script missing from it both end here.
  if (!script) {
    Log::Error("Can't load tutorial: {}", name);
    return nullptr;
  }
  GameObject* canvas = GameObject::FindWithTag(CanvasTag);
  if (canvas == nullptr) return nullptr;

  GameObject& screen = make(name, Json::Parse(*script, name)).Stretch().Hidden().In(*canvas);
  UI::MainUiSystem::Instance()->AddPopupAsLast(Enums::Popups::Tutorial, onlyOnLocation, &screen);
  return &screen;
}

void AbstractTutorial::OnDestroy() {
  const auto ui = UI::MainUiSystem::Existing();
  // Another popup may be showing by now, and it must not be closed.
  if (ui && ui->IsShowing(Object())) ui->ForceHidePopup();
}

Tween AbstractTutorial::ShowScreen(CanvasGroup& screen) {
  // The old fade has to stop first, or two tweens would drive the same alpha.
  FadeOf(screen).Kill();
  screen.Alpha = 0;
  screen.ReceivesInput = true;
  return FadeOf(screen) = Utils::TweenHelper::FadeIn(screen);
}

Tween AbstractTutorial::HideScreen(CanvasGroup& screen) {
  FadeOf(screen).Kill();
  screen.ReceivesInput = false;
  return FadeOf(screen) = Utils::TweenHelper::FadeOut(screen, true);
}

void AbstractTutorial::EndWith(CanvasGroup& screen) {
  HideScreen(screen).OnComplete([this] { Object().Destroy(); });
}

}  // namespace Crownspire::Tutorials
