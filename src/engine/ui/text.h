#pragma once

#include <string>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace Crownspire {

struct TextStyle {
  float Size = 36;
  Color Ink;
  Color Outline;
  float OutlineWidth = 0;
};

/// A label: plain text, or a term that follows the language. Setting what it already shows costs nothing.
/// A text that is too long for its rectangle shrinks, and at last is cut.
class Text : public Graphic, public LayoutContent {
 public:
  explicit Text(const TextStyle& style);

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  /// The values fill the translation's "{0}", "{1}" and so on.
  void SetTerm(std::string_view term, std::vector<std::string> values = {});
  const std::string& Term() const { return term_; }

  void SetStyle(const TextStyle& style);
  void SetSize(float size) { SetStyle({size, GetColor(), style_.Outline, style_.OutlineWidth}); }
  void SetWrap(bool wrap);
  void SetAlign(TextAlign align) { format_.Align = align; }

  /// Its width on one line at full size.
  float PreferredWidth() const;
  bool IsCut();

 private:
  void Draw(DrawList& list, const Rect& rect) override;
  Vec2 MeasureContent(float maxWidth) override;
  void Show(std::string_view text);
  void Translate();

  std::string text_;
  std::string term_;
  std::vector<std::string> values_;
  TextStyle style_;
  TextFormat format_;
  TextLayout layout_;
  bool followsLanguage_ = false;
};

}  // namespace Crownspire
