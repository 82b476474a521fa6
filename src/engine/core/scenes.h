#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/signal.h"

namespace Crownspire {

/// A scene load under way.
struct SceneLoad {
  std::string Name;
  /// 0.9 once the scene is ready to be activated, 1 when it is active.
  float Progress = 0;
  /// While false, the load is held at 0.9.
  bool AllowActivation = true;
};

/// A scene is a function that creates its root objects. Loading one destroys the roots that aren't kept, runs the
/// function, announces the change and runs the start hooks, all at the beginning of a frame.
namespace Scenes {

void Register(std::string name, std::function<void()> build);
/// Replaces a load that is under way. Throws for an unknown name.
std::shared_ptr<SceneLoad> Load(const std::string& name);
/// Destroys the active scene's objects now, ahead of a load.
void Unload();

/// Empty before the first scene. It already names the new scene while that is being built.
const std::string& ActiveName();
/// Gets the new scene's name, also when the same scene was loaded again.
Signal<const std::string&>& ActiveSceneChanged();

/// The runtime's part.
void Advance();
void Reset();

}  // namespace Scenes
}  // namespace Crownspire
