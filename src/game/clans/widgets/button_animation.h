#pragma once

#include <vector>
#include "engine/kit/theme.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Crownspire::Clans::Ui {

/// Tells its subclass whenever the button on its object becomes usable or unusable.
class CustomButtonAnimation : public Component {
 protected:
  virtual void SetInteractable(bool /*interactable*/) {}

 private:
  void OnEnable() override;
  void Update() override;
  bool ButtonIsInteractable() const;

  bool interactable_ = true;
};

/// Blends the colours of a button's graphics as it becomes usable or unusable.
class ColorButtonAnimation final : public CustomButtonAnimation {
 public:
  struct AnimationData {
    Ref<Graphic> Element;
    Color ActiveColor = Colors::White;
    Color DisabledColor = Colors::Shade;
  };

  explicit ColorButtonAnimation(std::vector<AnimationData> elements) : graphicsElements_(std::move(elements)) {}

 private:
  void SetInteractable(bool interactable) override;

  std::vector<AnimationData> graphicsElements_;
  std::vector<Tween> tweens_;
};

/// Blends a graphic's colour from its present one.
Tween BlendColor(Graphic& graphic, Color to, float seconds);

/// A button with a glyph and a word, both of which pale while it can't be used.
Node ActionButton(std::string name, std::string_view glyph, std::string_view term, Color color);

}  // namespace Crownspire::Clans::Ui
