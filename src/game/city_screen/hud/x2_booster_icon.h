#pragma once

#include "game/city_screen/overlays/progress_bar.h"

namespace Crownspire::UI {

/// Shows what is left of the x2 booster, and hides itself at the end.
class X2BoosterIcon : public Component {
 public:
  void Layout(Node root);

 private:
  void Update() override;

  Ref<ProgressBar> progressBar_;
};

}  // namespace Crownspire::UI
