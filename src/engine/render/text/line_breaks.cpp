/*
 * Fills lines greedily with shaped glyphs, without shaping anything again. `BreakLines` calls
 * `TakeLine` until the text is used up, and each call passes on where the next line starts.
 */
#include "engine/render/text/line_breaks.h"

#include <string_view>

namespace Crownspire {
namespace {

constexpr std::u32string_view NeverFirst =
    U",.:;!?)]%…、。，．：；！？）］」』】》〉”’・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NeverLast = U"([（［「『【《〈“‘";

/// Korean is left out: it has blanks between its words.
bool IsWrittenWithoutBlanks(char32_t character) {
  return (character >= 0x2E80 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
         (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) {
    return false;
  }
  // "-5" and "10-20" stay whole, while "well-known" may break.
  const bool afterHyphen = before == U'-' && (after < U'0' || after > U'9');
  return before == U' ' || afterHyphen || IsWrittenWithoutBlanks(before) || IsWrittenWithoutBlanks(after);
}

/// The longest line that starts at `begin`; `next` is where the one after it starts.
TextLine TakeLine(const ShapedText& text, std::size_t begin, float maxWidth, std::size_t& next) {
  // `line` holds all glyphs so far, `inked` ends before trailing blanks, and `atBreak` is `inked`
  // at the latest place to break.
  TextLine line{begin, begin};
  TextLine inked = line;
  TextLine atBreak = line;
  std::size_t afterBreak = begin;
  for (; line.End < text.Glyphs.size(); ++line.End) {
    const char32_t character = text.CharacterAt(line.End);
    if (character == U'\n') break;
    if (inked.End > begin && MayBreakBetween(text.CharacterAt(line.End - 1), character)) {
      atBreak = inked;
      afterBreak = line.End;
    }
    const float width = line.Width + text.Glyphs[line.End].Advance;
    // Blanks may hang over the edge, and a first glyph is taken however wide, so each line makes
    // progress.
    if (character != U' ' && width > maxWidth && line.End > begin) {
      line.SplitsWord = true;
      next = afterBreak > begin ? afterBreak : line.End;
      return afterBreak > begin ? atBreak : line;
    }
    line.Width = width;
    if (character != U' ') inked = {begin, line.End + 1, width};
  }
  // Skips the line feed, or passes the text's end, which stops `BreakLines`.
  next = line.End + 1;
  return line.Width > maxWidth ? inked : line;
}

}  // namespace

std::vector<TextLine> BreakLines(const ShapedText& text, float maxWidth) {
  std::vector<TextLine> lines;
  // A start equal to the size still counts: empty text gives one line, and a final line feed adds
  // an empty one.
  for (std::size_t next = 0; next <= text.Glyphs.size();) lines.push_back(TakeLine(text, next, maxWidth, next));
  return lines;
}

}  // namespace Crownspire
