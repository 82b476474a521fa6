/*
 * Sorts characters by ICU's Unicode properties, and measures or rewrites texts by the answers. The
 * text functions decode the UTF-8 first, so they judge whole characters and not bytes, and those
 * that return a text encode what they kept. Nothing is remembered between calls.
 */
#include "base/unseen_text.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "base/text.h"

namespace Crownspire::Strings {

bool IsInvisible(char32_t character) {
  return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

bool IsUnseen(char32_t character) {
  constexpr char32_t BrailleBlank = 0x2800;
  const auto codePoint = static_cast<UChar32>(character);
  // Unicode counts the Braille blank as a symbol, so the other tests alone would take it for a
  // visible character.
  return character == BrailleBlank || u_isUWhiteSpace(codePoint) || !u_isgraph(codePoint) || IsInvisible(character);
}

bool ShowsNothing(std::string_view text) {
  return std::ranges::all_of(Decode(text), IsUnseen);
}

std::string WithoutInvisible(std::string_view text) {
  std::u32string characters = Decode(text);
  std::erase_if(characters, IsInvisible);
  return Encode(characters);
}

bool IsMark(char32_t character) {
  const auto category = u_charType(static_cast<UChar32>(character));
  return category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK;
}

int LongestRunOfMarks(std::string_view text) {
  int longest = 0;
  int run = 0;
  for (const char32_t c : Decode(text)) {
    if (IsInvisible(c)) continue;
    run = IsMark(c) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

std::string WithFewMarks(std::string_view text, bool (*drop)(char32_t)) {
  std::u32string kept;
  int marks = 0;
  for (const char32_t c : Decode(text)) {
    if (drop(c)) continue;
    if (!IsInvisible(c)) {
      marks = IsMark(c) ? marks + 1 : 0;
      // Marks past the limit still count: of five in a row the first three stay and the last two
      // go. The next visible character that is no mark starts again from 0.
      if (marks > MostMarksOnALetter) continue;
    }
    kept.push_back(c);
  }
  return Encode(kept);
}

std::string NameAsShown(std::string_view text) {
  return WithFewMarks(text, IsInvisible);
}

}  // namespace Crownspire::Strings
