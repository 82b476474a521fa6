#pragma once

#include "engine/ui/node.h"
#include "engine/ui/text.h"

namespace Crownspire::Events {
struct CoinsChanged;
}

namespace Crownspire::UI {

/// A balancing panel: how far the city is from its next crown, in tower games and in time. It switches itself off.
class LocationDebugInfo : public Component {
 public:
  void Layout(Node root);

 private:
  static constexpr float UpdateTime = 5;

  void Awake() override { Object().SetActive(false); }
  void OnEnable() override;
  void Update() override;
  void OnCoinsChanged(const Events::CoinsChanged& event);
  void Refresh();

  Ref<Text> needTowerGamesText_;
  Ref<Text> towerGamesTimeText_;
  Ref<Text> cpsTimeText_;
  Ref<Text> variantText_;
  float updateTimer_ = UpdateTime;
};

}  // namespace Crownspire::UI
