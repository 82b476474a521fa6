/*
 * Shows a popup that names the bundles that failed to load and offers to quit. It has a canvas of
 * its own in the system order, and enters the scene once it is fully built.
 */
#include "game/foundation/scenes/load_failure_layout.h"

#include "engine/core/application.h"
#include "engine/kit/kit.h"
#include "engine/ui/canvas.h"

namespace Crownspire::Utils {

void ShowLoadFailure(const std::string& bundles) {
  const Node root = Node("LoadFailure").With<Canvas>(Canvas::SystemOrder);
  // Only raises a request, so nothing is torn down from within the button's click handler.
  const auto quit = [] { Application::Get().QuitRequested = true; };
  Kit::PopupFrame(root, "loading.failed.title", nullptr,
                  {Kit::Label("loading.failed.body", Styles::Body, {bundles}).Name("LoadFailureText").Wrap(),
                   Kit::TextButton("Quit", "loading.failed.quit", Colors::Blue).OnClick(quit)});
  root.InScene();
}

}  // namespace Crownspire::Utils
