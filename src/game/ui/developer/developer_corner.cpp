/*
 * Puts the developers' tools together in one column: device id, ad test, a row of scene buttons
 * and the reset button. The column itself carries the frame rate display.
 */
#include "game/ui/developer/developer_corner.h"

#include "engine/kit/kit.h"
#include "game/foundation/ads/ad_test_screen.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/views/developer_views.h"
#include "game/ui/developer/developer_buttons.h"
#include "game/ui/widgets/fitters.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;
using Utils::SceneSystem;

Node SceneButton(const std::string& scene, std::string_view icon) {
  const Node button = IconButton("GoTo" + scene, icon, Colors::Blue).With<Utils::ButtonHelper>();
  // Node and name are captured by value because the handler runs long after this function has
  // returned. The helper it fetches was added one line above.
  return button.OnClick([button, scene] { button.Get<Utils::ButtonHelper>().LoadScene(scene); });
}

}  // namespace

Node DeveloperCorner() {
  const Node scenes = Row({
      SceneButton(SceneSystem::MainUiSceneName, "icons/home"),
      SceneButton(SceneSystem::LocationSceneName, "icons/build"),
      SceneButton(SceneSystem::TowerSceneName, "icons/tower"),
  });
  // The reset button switches itself off on waking, so it takes its place here but doesn't show.
  const Node tools = Column({
      Value(Styles::Quiet).Name("DeviceId").With<Utils::DeviceInfoText>(),
      Make<Ads::AdTestScreen>("AdTest"),
      scenes.With<HorizontalExpand>(Sizes::Gap),
      Buttons::ResetProgressButton::On(TextButton("ResetProgress", "developer.reset", Colors::Red)),
  });
  return tools.Name("DeveloperCorner").With<Utils::FpsDisplay>();
}

}  // namespace Crownspire::UI
