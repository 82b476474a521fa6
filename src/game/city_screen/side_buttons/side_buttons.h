#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

/// The side buttons that have some behaviour of their own.
namespace Crownspire::UI {

class ProgressBar;
namespace Buttons {
class TooltipButton;
}

inline constexpr float SideButtonSize = 132;

/// Opens the clans, or tells how many crowns they need.
class ClansSideButton : public Component {
 public:
  void Layout(Node root);

  void OnTap();

 private:
  Ref<Buttons::TooltipButton> minPrestigeRequiredTooltipButton_;
};

/// Shows how near the next free wonder is.
class FreeWondersSideButton : public Component {
 public:
  void Layout(Node root);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Redraw();

  Ref<CanvasGroup> tooltipGroup_;
  Ref<ProgressBar> progressBar_;
};

/// The button of the x2 video, whose phone shakes now and then unless the player has turned the offer down.
class X2GuySideButton : public Component {
 public:
  void Layout(Node root);

  float PunchForce = 20;
  int Vibrato = 3;
  float Elastify = 1;
  float AnimationTime = 1;
  int LoopsCount = 2;
  float DelaySec = 30;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Shake(float delay);

  Ref<GameObject> phone_;
  Tween tween_;
};

}  // namespace Crownspire::UI
