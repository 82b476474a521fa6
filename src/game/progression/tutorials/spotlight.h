#pragma once

#include <array>

#include "engine/ui/graphic.h"
#include "engine/ui/node.h"

namespace Crownspire::Tutorials {

/// Keeps a hand on the one thing to press. It may also dim the rest of the screen and keep touches off it.
class Spotlight : public Graphic {
 public:
  /// Gives a place on the canvas. Asked in every frame, since the target may still be sliding in. While there is none,
  /// nothing is covered.
  using Target = std::function<std::optional<Rect>()>;
  enum class Mode { HandOnly, CoverTheRest };

  static std::optional<Rect> PlaceOf(const GameObject* object);
  static Target Named(std::string name);

  Spotlight(Target target, Mode mode) : target_(std::move(target)), mode_(mode) {}
  void Layout(Node root);

 private:
  void LateUpdate() override;
  void Draw(DrawList& list, const Rect& rect) override;
  void CoverAround(const Rect& hole);

  Target target_;
  Mode mode_;
  std::optional<Rect> hole_;
  Ref<GameObject> hand_;
  Ref<GameObject> covers_;
};

}  // namespace Crownspire::Tutorials
