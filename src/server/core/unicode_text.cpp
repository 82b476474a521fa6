#include "server/core/unicode_text.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/uset.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>

#include "base/text.h"
#include "base/unseen_text.h"
#include "protocol/errors.h"

namespace Crownspire::Server {
namespace {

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

/// What an ICU call writes into a buffer, given a larger one when the first was too small: a few characters unfold
/// into many.
template <class Write>
std::u16string Written(const std::u16string& text, Write write) {
  std::u16string written(text.size() * 2, u'\0');
  UErrorCode error = U_ZERO_ERROR;
  int32_t length = write(written, error);
  if (error == U_BUFFER_OVERFLOW_ERROR) {
    error = U_ZERO_ERROR;
    written.resize(static_cast<std::size_t>(length));
    length = write(written, error);
  }
  if (U_FAILURE(error)) throw std::runtime_error("A name could not be normalised");
  written.resize(static_cast<std::size_t>(length));
  return written;
}

std::u16string Normalize(const UNormalizer2* form, const std::u16string& text) {
  return Written(text, [&](std::u16string& normalized, UErrorCode& error) {
    return unorm2_normalize(form, text.data(), static_cast<int32_t>(text.size()), normalized.data(),
                            static_cast<int32_t>(normalized.size()), &error);
  });
}

const UNormalizer2* Form(const UNormalizer2* (*instance)(UErrorCode*)) {
  UErrorCode error = U_ZERO_ERROR;
  const UNormalizer2* form = instance(&error);
  if (U_FAILURE(error)) throw std::runtime_error("The Unicode data is missing");
  return form;
}

/// The checker is safe to share between threads once it is set up, as long as nobody changes it.
const USpoofChecker& SpoofChecker() {
  static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> opened(uspoof_open(&error), &uspoof_close);
    if (U_FAILURE(error)) throw std::runtime_error("The Unicode data is missing");
    return opened;
  }();
  return *checker;
}

/// False for the letters that pass for others and that nobody types in a name: small capitals, phonetic and other
/// technical letters, which ICU's skeleton keeps as they are. The recommended set of identifiers leaves them out, but
/// it leaves out the Hangul jamo and a few kana and kanji signs too, which Korean, Japanese and Chinese players do
/// type; those scripts have no letters kept for technical writing, so they are taken as they come.
bool IsLetterInUse(char32_t c) {
  static const USet* recommended = [] {
    UErrorCode error = U_ZERO_ERROR;
    const USet* set = uspoof_getRecommendedSet(&error);
    if (U_FAILURE(error)) throw std::runtime_error("The Unicode data is missing");
    return set;
  }();
  const auto codePoint = static_cast<UChar32>(c);
  if (!u_isalpha(codePoint) || uset_contains(recommended, codePoint) != 0) return true;
  constexpr UScriptCode EastAsian[] = {USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA, USCRIPT_HANGUL,
                                       USCRIPT_BOPOMOFO};
  return std::ranges::any_of(EastAsian, [&](UScriptCode script) { return uscript_hasScript(codePoint, script); });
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
    default: return Strings::IsInvisible(c);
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

bool IsDirectionControl(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_BIDI_CONTROL) != 0;
}

}  // namespace

std::string NameKey(std::string_view name) {
  return ToUtf8(Normalize(Form(unorm2_getNFKCCasefoldInstance), ToUtf16(Strings::Trim(name))));
}

std::string NameSkeleton(std::string_view name) {
  // The skeleton keeps case, in which "I" and "l" pass for one another; folding it afterwards makes "AIice" and "alice"
  // one.
  const std::u16string text = ToUtf16(Strings::Trim(name));
  const std::u16string skeleton = Written(text, [&](std::u16string& written, UErrorCode& error) {
    return uspoof_getSkeleton(&SpoofChecker(), 0, text.data(), static_cast<int32_t>(text.size()), written.data(),
                              static_cast<int32_t>(written.size()), &error);
  });
  return ToUtf8(Normalize(Form(unorm2_getNFKCCasefoldInstance), skeleton));
}

std::optional<NameFlaw> NameFault(std::string_view name) {
  const auto flaw = [](const char* reason, const char* message) { return NameFlaw{reason, message}; };
  const std::u32string characters = Strings::Decode(name);
  if (std::ranges::any_of(characters, IsHidden)) {
    return flaw(Protocol::NameHiddenSignReason, "The name holds an invisible, control or direction sign");
  }
  if (Strings::ShowsNothing(name)) return flaw(Protocol::NameShowsNothingReason, "The name shows no letter or sign");
  if (!AreWrittenTogether(ScriptsOf(characters))) {
    return flaw(Protocol::NameMixesScriptsReason, "The name mixes the letters of different scripts");
  }
  // Compared in their plain forms, so that a full-width name is judged by the letters it stands for.
  const std::u32string plain =
      Strings::Decode(ToUtf8(Normalize(Form(unorm2_getNFKCInstance), ToUtf16(Strings::Trim(name)))));
  if (!std::ranges::all_of(plain, IsLetterInUse)) {
    return flaw(Protocol::NameTechnicalLetterReason, "The name holds a letter kept for technical writing");
  }
  if (Strings::LongestRunOfMarks(name) > Strings::MostMarksOnALetter) {
    return flaw(Protocol::NamePiledMarksReason, "The name piles too many marks on one letter");
  }
  return std::nullopt;
}

std::string Tidy(std::string_view text) {
  return Strings::WithFewMarks(text, IsDirectionControl);
}

std::string TidyName(std::string_view text) {
  return Strings::NameAsShown(text);
}

}  // namespace Crownspire::Server
