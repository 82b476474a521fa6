#pragma once

#include "engine/core/component.h"

namespace Crownspire::UI {

/// Spreads the equally wide children of a row evenly over its width.
class HorizontalExpand : public Component {
 public:
  /// A greatest spacing of 0 or less is no limit.
  explicit HorizontalExpand(float minSpacing = 0, float maxSpacing = 0)
      : minSpacing_(minSpacing), maxSpacing_(maxSpacing) {}

 private:
  void OnEnable() override { needUpdate_ = true; }
  void Update() override;
  void UpdateView();

  float minSpacing_;
  float maxSpacing_;
  float screenWidth_ = 0;
  bool needUpdate_ = false;
};

/// Sizes a frame to its content plus padding, each time it becomes active.
class ContentFitter : public Component {
 public:
  explicit ContentFitter(const Insets& padding = {}) : padding_(padding) {}

  /// The first child unless it is set.
  Ref<GameObject> Content;

  void Fit();

 private:
  void OnEnable() override { Fit(); }

  Insets padding_;
};

/// Rounds the short ends of its box into half circles.
class RoundFitToHeight : public Component {
  void Awake() override;
};

}  // namespace Crownspire::UI
