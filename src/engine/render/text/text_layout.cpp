/*
 * Arranges a label's text in a box, in stages kept in its `Glyphs`. `SetText` decodes and shapes
 * the text and forgets the format; `Arrange` then breaks it into lines, shrinks it until they fit,
 * and places the glyphs. Until `Arrange` has run again, the places and `IsCut` still belong to the
 * old text. `Measure` breaks lines at full size and changes nothing.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "engine/render/text/glyphs.h"

namespace Crownspire {
namespace {

/// In canvas units: a box made from a measured size may come out a hair smaller.
constexpr float Slack = 0.5f;
/// Few sizes keep the glyph pictures few.
constexpr float ShrinkStep = 2;

std::vector<TextLine> Lines(const ShapedText& text, bool wrap, float size, float width) {
  // Line widths are in ems: a width of 360 at size 36 allows 360.5 / 36, about 10.01. Without
  // wrapping the limit is infinite, so only line feeds break.
  return BreakLines(text, wrap ? (width + Slack) / size : std::numeric_limits<float>::infinity());
}

/// The space above the first line and below the last may lie outside the box.
float LinesThatFit(float size, float height) {
  // The first line needs one em and each further one 1.25, so at size 36 two lines fit a height of
  // 81, though they measure 90. A very low box gives 0 or less.
  return std::floor(((height + Slack) / size - 1) / LineHeight) + 1;
}

bool SplitsWord(const std::vector<TextLine>& lines) {
  return std::ranges::any_of(lines, &TextLine::SplitsWord);
}

bool Fits(const std::vector<TextLine>& lines, float size, Vec2 box, bool maySplitWords) {
  return static_cast<float>(lines.size()) <= LinesThatFit(size, box.Y) &&
         std::ranges::all_of(lines, [&](const TextLine& line) {
           return (maySplitWords || !line.SplitsWord) && line.Width * size <= box.X + Slack;
         });
}

const Fonts::ShapedGlyph& Ellipsis() {
  static const Fonts::ShapedGlyph ellipsis = Fonts::Shape(U"…").at(0);
  return ellipsis;
}

void MakeRoomForEllipsis(const ShapedText& text, TextLine& line, float maxWidth) {
  // The ellipsis is counted first, so the line's width includes it when the line is aligned.
  // Glyphs then go from the end until it fits and no blank stands before the dots, even if nothing
  // else is left.
  line.Width += Ellipsis().Advance;
  while (line.End > line.Begin && (line.Width > maxWidth || text.CharacterAt(line.End - 1) == U' ')) {
    line.Width -= text.Glyphs[--line.End].Advance;
  }
}

void PlaceLine(TextLayout::Glyphs& glyphs, TextLine line, float baseline, bool moreFollows) {
  const float size = glyphs.FittedSize;
  const float maxWidth = (glyphs.Box.X + Slack) / size;
  const bool cut = moreFollows || line.Width > maxWidth;
  if (cut) MakeRoomForEllipsis(glyphs.Shaped, line, maxWidth);
  glyphs.Cut |= cut;

  const TextAlign align = glyphs.Format->Align;
  const float share = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
  Vec2 pen{(glyphs.Box.X - line.Width * size) * share, baseline};
  for (std::size_t index = line.Begin; index < line.End; ++index) {
    const Fonts::ShapedGlyph& glyph = glyphs.Shaped.Glyphs[index];
    glyphs.Places.push_back({glyph.Id, pen + Vec2{glyph.OffsetX, glyph.OffsetY} * size});
    pen.X += glyph.Advance * size;
  }
  if (cut) glyphs.Places.push_back({Ellipsis().Id, pen});
}

}  // namespace

TextLayout::TextLayout() : glyphs_(std::make_unique<Glyphs>()) {}

TextLayout::~TextLayout() = default;

void TextLayout::SetText(std::string_view text) {
  Glyphs& glyphs = *glyphs_;
  if (text == glyphs.Text) return;
  glyphs.Text = text;
  glyphs.Shaped.Characters = Strings::Decode(text);
  // Control characters become blanks one for one, so glyphs still index `Characters`, which keeps
  // the line feeds that `BreakLines` looks for.
  std::u32string printable = glyphs.Shaped.Characters;
  std::ranges::replace_if(
      printable, [](char32_t character) { return character < U' '; }, U' ');
  glyphs.Shaped.Glyphs = Fonts::Shape(printable);
  glyphs.Format.reset();
}

Vec2 TextLayout::Measure(const TextFormat& format, float maxWidth) const {
  const std::vector<TextLine> lines = Lines(glyphs_->Shaped, format.Wrap, format.Size, maxWidth);
  // `max` needs at least one line, and `BreakLines` gives one even for empty text.
  const float widest = std::ranges::max(lines, {}, &TextLine::Width).Width;
  return Vec2{widest, static_cast<float>(lines.size()) * LineHeight} * format.Size;
}

void TextLayout::Arrange(const TextFormat& format, Vec2 box) {
  Glyphs& glyphs = *glyphs_;
  if (glyphs.Format == format && glyphs.Box == box) return;

  // Sizes of at least 1 keep the divisions by size sound.
  const float smallest = std::max(format.MinSize, 1.0f);
  float size = std::max(format.Size, 1.0f);
  std::vector<TextLine> lines = Lines(glyphs.Shaped, format.Wrap, size, box.X);
  // Shrinking does nothing for a word that is too long at every size.
  const bool maySplitWords = SplitsWord(lines) && SplitsWord(Lines(glyphs.Shaped, format.Wrap, smallest, box.X));
  // From 36 down to 31 this tries 36, 34, 32 and 31, breaking the lines anew each time. What
  // doesn't fit at the smallest size is cut below.
  while (size > smallest && !Fits(lines, size, box, maySplitWords)) {
    size = std::max(size - ShrinkStep, smallest);
    lines = Lines(glyphs.Shaped, format.Wrap, size, box.X);
  }
  glyphs.Format = format;
  glyphs.Box = box;
  glyphs.FittedSize = size;
  glyphs.Cut = false;
  glyphs.Places.clear();
  // The atlas counts its generations from 1, so 0 makes the next drawing rebuild the pictures.
  glyphs.Pictures.AtlasGeneration = 0;

  const float shown = std::max(1.0f, std::min(static_cast<float>(lines.size()), LinesThatFit(size, box.Y)));
  const auto count = static_cast<std::size_t>(shown);
  // Capitals and digits are what the eye centres.
  float baseline = (box.Y + ((shown - 1) * LineHeight - Fonts::CapHeight) * size) / 2;
  for (std::size_t index = 0; index < count; ++index) {
    PlaceLine(glyphs, lines[index], baseline, index + 1 == count && count < lines.size());
    // Y grows upward. A single line at size 36 in a box 100 high has its baseline at 37.04, with
    // as much room above its capitals.
    baseline -= LineHeight * size;
  }
}

bool TextLayout::IsCut() const {
  return glyphs_->Cut;
}

}  // namespace Crownspire
