#pragma once

#include "engine/ui/node.h"

namespace Crownspire::UI {

/// The backdrop at the resolution that suits the screen. It comes before the bundles, so it opens its sprites itself.
class LoadingBackground : public Component {
 public:
  /// The loading screen's logo, in canvas units.
  static constexpr float LogoSize = 520;

  /// Starts decoding the loading screen's pictures, which its first frame would otherwise wait for.
  static void DecodeAhead();

  void Layout(Node root);
};

/// Switches developers' objects off, in every build.
class ReleaseDeleter : public Component {
 public:
  explicit ReleaseDeleter(std::vector<Ref<GameObject>> objectsToDelete)
      : objectsToDelete_(std::move(objectsToDelete)) {}

 private:
  void Awake() override;

  std::vector<Ref<GameObject>> objectsToDelete_;
};

}  // namespace Crownspire::UI
