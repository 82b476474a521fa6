/*
 * Leads a new player from the form through two more screens, and provides the change to the tower
 * scene that ends the tutorial.
 */
#include "game/progression/tutorials/welcome_tutorial.h"

#include "base/numbers.h"
#include "engine/ui/canvas_group.h"
#include "game/city_screen/location_ui_system.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/progression/tutorials/tutorials_observer.h"

namespace Crownspire::Tutorials {

void WelcomeTutorial::Start() {
  coinsToFinish_->SetValue(ToFixed(TutorialsObserver::Instance()->CoinsToComplete(), 0), Enums::Currency::Coins);
  if (const auto city = UI::LocationUiSystem::Instance()) {
    city->PrepareToWelcomeTutorial();
    city->TutorialMode = true;
  }
  // Completed at once, so the first screen is there without a fade.
  ShowScreen(*welcomeScreen_).Complete();
}

void WelcomeTutorial::ShowScreen1() {
  // Screen 1 waits until the form's hiding tween has ended, whereas ShowScreen2 starts both of its
  // changes together.
  HideScreen(*welcomeScreen_).OnKill([this] { ShowScreen(*screen1_); });
}

void WelcomeTutorial::ShowScreen2() {
  HideScreen(*screen1_);
  ShowScreen(*screen2_);
}

void WelcomeTutorial::CompleteTutorial() {
  Utils::SceneSystem::Instance()->ChangeScene(Utils::SceneSystem::TowerSceneName);
}

}  // namespace Crownspire::Tutorials
