/*
 * Keeps a label's string, style and text layout in step. Plain text and terms both end in Show,
 * which drops a repeat and otherwise hands the string to the layout and asks for a new
 * arrangement. The term and its values are kept so that a language change can run the translation
 * again.
 */
#include "engine/ui/text.h"

#include "base/text.h"
#include "engine/locale/localization.h"
#include "engine/render/draw_list.h"

namespace Crownspire {
namespace {

constexpr float SmallestSize = 24;
constexpr float SmallestShare = 0.55f;

}  // namespace

Text::Text(const TextStyle& style) {
  SetStyle(style);
}

void Text::SetText(std::string_view text) {
  term_.clear();
  Show(text);
}

void Text::SetTerm(std::string_view term, std::vector<std::string> values) {
  if (term.empty()) return SetText({});
  if (term == term_ && values == values_) return;
  term_ = term;
  values_ = std::move(values);
  // Connects with the first term only. The handler then stays for good, and Translate does nothing
  // while plain text has cleared the term.
  if (!std::exchange(followsLanguage_, true)) Localization::LanguageChanged().Connect(this, [this] { Translate(); });
  Translate();
}

void Text::SetStyle(const TextStyle& style) {
  const bool resized = style.Size != style_.Size;
  style_ = style;
  SetColor(style.Ink);
  format_.Size = style.Size;
  // The floor is 55% of the size but at least 24, and never above the size itself: 60 gives 33, 36
  // gives 24, and 20 stays 20.
  format_.MinSize = std::min(style.Size, std::max(SmallestSize, style.Size * SmallestShare));
  if (resized && !text_.empty()) Transform().InvalidateLayout();
}

void Text::SetWrap(bool wrap) {
  if (std::exchange(format_.Wrap, wrap) != wrap) Transform().InvalidateLayout();
}

float Text::PreferredWidth() const {
  return layout_.Measure({.Size = format_.Size}, 0).X;
}

bool Text::IsCut() {
  layout_.Arrange(format_, Transform().Size());
  return layout_.IsCut();
}

void Text::Draw(DrawList& list, const Rect& rect) {
  if (text_.empty()) return;
  layout_.Arrange(format_, rect.Size());
  // The outline's alpha is scaled by the ink's, so both fade together.
  const Color outline = style_.Outline.WithAlpha(style_.Outline.A * GetColor().A);
  list.AddText(layout_, rect.Min, GetColor(), outline, style_.OutlineWidth);
}

Vec2 Text::MeasureContent(float maxWidth) {
  const Vec2 size = layout_.Measure(format_, maxWidth);
  // Whole units with one to spare, so that rounding in the layout never makes a fitting text shrink.
  return {std::min(std::ceil(size.X) + 1, maxWidth), std::ceil(size.Y) + 1};
}

void Text::Show(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layout_.SetText(text_);
  Transform().InvalidateLayout();
}

void Text::Translate() {
  if (!term_.empty()) Show(Localization::Fill(term_, values_));
}

}  // namespace Crownspire
