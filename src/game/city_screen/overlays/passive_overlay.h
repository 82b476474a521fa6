#pragma once

#include "game/city_screen/overlays/progress_bar.h"

namespace Crownspire::UI {

/// Counts down to an income building's next payout, and then invites a tap.
class PassiveOverlay : public BuildingOverlay {
 public:
  void Layout(Node root);

  void PickCoins();

 private:
  void UpdateView(Locations::UserBuilding& building) override;

  Ref<ProgressBar> progressBar_;
  Ref<Text> secondsLeftText_;
  Ref<GameObject> pickButton_;
};

}  // namespace Crownspire::UI
