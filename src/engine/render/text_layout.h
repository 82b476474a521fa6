#pragma once

#include <memory>
#include <string_view>

#include "engine/math/vector.h"

namespace Crownspire {

enum class TextAlign { Left, Center, Right };

/// A line of text is this many times as high as the font's em.
inline constexpr float LineHeight = 1.25f;

/// The height of a box that holds that many lines of text at that size.
constexpr float LinesHeight(float size, int lines) {
  return static_cast<float>(lines) * LineHeight * size;
}

struct TextFormat {
  /// The font's em, in canvas units. A line is `LineHeight` times as high.
  float Size = 36;
  /// A text too big for its box shrinks as far as this size, and is then cut with an ellipsis.
  float MinSize = 36;
  /// Whether lines break to fit the width. A line feed always breaks.
  bool Wrap = false;
  TextAlign Align = TextAlign::Center;

  bool operator==(const TextFormat&) const = default;
};

/// One label's glyphs. The text is shaped when it changes and at no other time.
class TextLayout {
 public:
  struct Glyphs;

  TextLayout();
  ~TextLayout();

  void SetText(std::string_view text);
  /// The room that the text takes at its full size. `maxWidth` matters only when it wraps. An empty text is one line
  /// high.
  Vec2 Measure(const TextFormat& format, float maxWidth) const;
  /// Places the glyphs in a box of this size, centred vertically. Costs nothing when nothing has changed.
  void Arrange(const TextFormat& format, Vec2 box);
  /// Whether the last `Arrange` had to cut the text.
  bool IsCut() const;

  const Glyphs& Arranged() const { return *glyphs_; }

 private:
  std::unique_ptr<Glyphs> glyphs_;
};

}  // namespace Crownspire
