#pragma once

#include "engine/ui/node.h"
#include "engine/ui/text.h"
#include "game/foundation/events/economy_events.h"

namespace Crownspire::UI {

/// For balancing: what the running tower game earns. It switches itself off, and nothing in the game switches it on.
class TowerDebugInfo : public Component {
 public:
  /// The seconds of the middle figure.
  static constexpr int LastCoinsTime = 15;

  Ref<Text> GameLength;
  Ref<Text> CoinsPerGame;
  Ref<Text> Coins15Sec;
  Ref<Text> CoinsPerSec;

  void Layout(Node root);

 private:
  void Awake() override { Object().SetActive(false); }
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnCoinsChanged(const Events::CoinsChanged& event);
  void OnGameOver();

  float gameLength_ = 0;
  double coinsGame_ = 0;
  double coinsPerSec_ = 0;
};

}  // namespace Crownspire::UI
