#include "server/core/unicode_text.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "base/text.h"

namespace Crownspire::Server {
namespace {

// Enough for any script's stacks of vowels and tones; a wall of marks is something else.
constexpr int MostMarksInARow = 3;

std::u16string ToUtf16(std::string_view text) {
  std::u16string converted(text.size(), u'\0');
  int32_t length = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strFromUTF8(converted.data(), static_cast<int32_t>(converted.size()), &length, text.data(),
                static_cast<int32_t>(text.size()), &error);
  if (U_FAILURE(error)) throw std::invalid_argument("The text is not valid UTF-8");
  converted.resize(static_cast<std::size_t>(length));
  return converted;
}

std::string ToUtf8(std::u16string_view text) {
  std::string converted(text.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strToUTF8(converted.data(), static_cast<int32_t>(converted.size()), &length, text.data(),
              static_cast<int32_t>(text.size()), &error);
  if (U_FAILURE(error)) throw std::runtime_error("A text could not be converted");
  converted.resize(static_cast<std::size_t>(length));
  return converted;
}

bool IsMark(char32_t c) {
  const auto category = u_charType(static_cast<UChar32>(c));
  return category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK;
}

bool IsHidden(char32_t c) {
  const auto codePoint = static_cast<UChar32>(c);
  switch (u_charType(codePoint)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    default: return u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
  }
}

/// Marks and signs such as digits and punctuation take the script of the letters around them.
std::set<UScriptCode> ScriptsOf(const std::u32string& characters) {
  std::set<UScriptCode> scripts;
  for (const char32_t c : characters) {
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &error);
    if (U_SUCCESS(error) && script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_UNKNOWN) {
      scripts.insert(script);
    }
  }
  return scripts;
}

/// One script, or scripts that are written together.
bool AreWrittenTogether(const std::set<UScriptCode>& scripts) {
  if (scripts.size() <= 1) return true;
  const std::set<UScriptCode> together[] = {
      {USCRIPT_LATIN, USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA},
      {USCRIPT_LATIN, USCRIPT_HAN, USCRIPT_BOPOMOFO},
      {USCRIPT_LATIN, USCRIPT_HAN, USCRIPT_HANGUL},
  };
  return std::ranges::any_of(together, [&](const auto& set) { return std::ranges::includes(set, scripts); });
}

int LongestRunOfMarks(const std::u32string& characters) {
  int longest = 0;
  int run = 0;
  for (const char32_t c : characters) {
    run = IsMark(c) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

}  // namespace

std::string NameKey(std::string_view name) {
  UErrorCode error = U_ZERO_ERROR;
  const UNormalizer2* fold = unorm2_getNFKCCasefoldInstance(&error);
  const std::u16string text = ToUtf16(Strings::Trim(name));
  std::u16string folded(text.size() * 2, u'\0');
  const auto normalize = [&] {
    return unorm2_normalize(fold, text.data(), static_cast<int32_t>(text.size()), folded.data(),
                            static_cast<int32_t>(folded.size()), &error);
  };
  int32_t length = normalize();
  if (error == U_BUFFER_OVERFLOW_ERROR) {
    // A few characters unfold into many.
    error = U_ZERO_ERROR;
    folded.resize(static_cast<std::size_t>(length));
    length = normalize();
  }
  if (U_FAILURE(error)) throw std::runtime_error("A name could not be normalised");
  folded.resize(static_cast<std::size_t>(length));
  return ToUtf8(folded);
}

std::string NameFault(std::string_view name) {
  const std::u32string characters = Strings::Decode(name);
  if (std::ranges::any_of(characters, IsHidden)) return "The name holds an invisible, control or direction sign";
  if (!AreWrittenTogether(ScriptsOf(characters))) return "The name mixes the letters of different scripts";
  if (LongestRunOfMarks(characters) > MostMarksInARow) return "The name piles too many marks on one letter";
  return {};
}

std::string Tidy(std::string_view text) {
  std::u32string kept;
  int marks = 0;
  for (const char32_t c : Strings::Decode(text)) {
    marks = IsMark(c) ? marks + 1 : 0;
    if (marks > MostMarksInARow || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_BIDI_CONTROL)) continue;
    kept.push_back(c);
  }
  return Strings::Encode(kept);
}

}  // namespace Crownspire::Server
