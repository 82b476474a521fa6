#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Crownspire {
class Ring;
class Text;
}  // namespace Crownspire
namespace Crownspire::Events {
struct CoinsChanged;
}

namespace Crownspire::UI {

/// The city's whole crowns, in a ring that fills toward the next one. It remembers what the player last saw, so crowns
/// that were earned elsewhere are played on the next visit.
class PrestigePanel : public Component {
 public:
  void Layout(Node root);

  /// The smallest gain that is played; smaller ones add up.
  float CrownsDiffDelta = 0.05f;
  float BounceSize = 1.1f;
  float BounceAnimationTime = 0.1f;
  Ease BounceAnimationEase = Ease::InOutBounce;
  float ProgressAnimationTime = 0.5f;
  Ease ProgressAnimationEase = Ease::OutSine;

  /// The crowns that are shown.
  float SavedCrowns() const { return savedCrowns_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnCoinsChanged(const Events::CoinsChanged& event);
  void CatchUp();

  bool NeedsAnimation(float crowns) const;
  void Animate(float start, float end);
  Tween Fill(float from, float to, float seconds, Ease ease);
  void Bounce();
  void Show(float crowns);

  Ref<Text> progressValue_;
  Ref<Ring> progressBar_;
  std::string currentLocation_;
  float savedCrowns_ = 0;
  bool loaded_ = false;
  Tween bounceTween_;
  Tween progressTweenSequence_;
};

}  // namespace Crownspire::UI
