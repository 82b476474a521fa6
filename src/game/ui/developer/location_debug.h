#pragma once

#include "engine/core/scene_singleton.h"
#include "engine/ui/input_field.h"
#include "engine/ui/node.h"

namespace Crownspire::UI {

/// A developer's panel for trying other tile sizes on the city's field. Nothing in the game shows it.
class LocationDebug : public SceneSingleton<LocationDebug> {
 public:
  void Layout(Node root);

  /// Takes the tiles' width; anything but a whole number above 0 changes nothing.
  void ChangeGridSize(std::string_view sizeString);
  static void ToggleBackground(bool value);
  static void ToggleGrid(bool value);

 private:
  void Start() override;

  Ref<InputField> sizeInput_;
  Vec2 baseSize_;
};

}  // namespace Crownspire::UI
