#pragma once

#include <functional>

#include "engine/core/component.h"

namespace Crownspire {
class Bar;
class Node;
class Text;
}  // namespace Crownspire

namespace Crownspire::Ads {

/// Covers the game for a few seconds where a real ad would, and stays until the player closes it.
class PlaceholderAd final : public Component {
 public:
  static constexpr float VideoSeconds = 5;
  static constexpr float InterstitialSeconds = 3;

  PlaceholderAd(bool rewarded, std::function<void(bool watched)> onClosed);

  void Layout(Node root);

 private:
  void Awake() override;
  void Update() override;
  void Refresh();
  void Close();

  bool rewarded_;
  std::function<void(bool watched)> onClosed_;
  float duration_;
  float timeLeft_;

  Ref<Bar> progress_;
  Ref<Text> status_;
  Ref<GameObject> warning_;
  Ref<GameObject> continueButton_;
};

}  // namespace Crownspire::Ads
