#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace Crownspire {

/// A rectangle with rounded corners. A radius of half its height or more makes a pill.
class Box : public Graphic {
 public:
  float Radius = 0;
  /// When set, the colour runs down into this one.
  std::optional<Color> BottomColor;
  /// A darker edge that shows below the box, outside its rectangle.
  float LipHeight = 0;
  Color LipColor;

 private:
  void Draw(DrawList& list, const Rect& rect) override;
};

/// A ring, filled clockwise from the top.
class Ring : public Graphic {
 public:
  explicit Ring(float thickness) : thickness_(thickness) {}

  float Fill = 1;

 private:
  void Draw(DrawList& list, const Rect& rect) override;

  float thickness_;
};

/// A rounded track, filled from the left in the graphic's colour.
class Bar : public Graphic {
 public:
  float Fill = 0;
  Color TrackColor;
  /// The track from this fill to its end is drawn in `ZoneColor`; from 1 on, it is all `TrackColor`.
  float ZoneFrom = 1;
  Color ZoneColor;

 private:
  void Draw(DrawList& list, const Rect& rect) override;
};

}  // namespace Crownspire
