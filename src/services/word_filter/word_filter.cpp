/*
 * Masks listed words, fragments and web addresses in a text with asterisks. ReplaceAll() decodes
 * the text, shortens runs of punctuation, then runs three masking passes over the same characters.
 * Matching uses folded copies, in which capitals and look-alike digits become small letters;
 * folding swaps characters one for one, so a position found in a copy is valid in the text.
 */
#include "services/word_filter/word_filter.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace Crownspire::Services {
namespace {

constexpr char32_t Mask = U'*';

bool IsPunctuation(char32_t c) {
  const bool isAscii = c < 0x80 && std::ispunct(static_cast<int>(c)) != 0;
  return isAscii || std::u32string_view(U"¡¿«»…–—‘’“”„、。！？，").find(c) != std::u32string_view::npos;
}

bool IsWordCharacter(char32_t c) {
  return !IsPunctuation(c) && !Strings::IsBlank(c);
}

/// The small letter, in Latin and Cyrillic, that a character is or stands in for.
char32_t Fold(char32_t c) {
  // The two strings pair up by index, so "H3LL0" folds to "hello". Ё is listed because it lies
  // outside the range of capitals below.
  constexpr std::u32string_view Disguises = U"013457Ёё";
  constexpr std::u32string_view Letters = U"oieastее";
  if (const size_t index = Disguises.find(c); index != std::u32string_view::npos) return Letters[index];
  const bool isCapital = (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ') || (c >= U'А' && c <= U'Я');
  return isCapital ? c + (U'a' - U'A') : c;
}

std::u32string Fold(std::u32string text) {
  for (char32_t& c : text) c = Fold(c);
  return text;
}

std::set<std::u32string> FoldAll(const std::vector<std::string>& entries) {
  std::set<std::u32string> folded;
  for (const std::string& entry : entries) {
    if (!entry.empty()) folded.insert(Fold(Strings::Decode(entry)));
  }
  return folded;
}

struct Span {
  size_t Start;
  size_t Length;
};

std::vector<Span> FindWords(const std::u32string& text) {
  std::vector<Span> words;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsWordCharacter(text[i])) continue;
    if (i == 0 || !IsWordCharacter(text[i - 1])) words.push_back({i, 0});
    ++words.back().Length;
  }
  return words;
}

void Cover(std::u32string& text, Span span) {
  // The length stays the same, so spans found earlier still fit.
  text.replace(span.Start, span.Length, span.Length, Mask);
}

std::u32string ShortenPunctuation(const std::u32string& text) {
  std::u32string kept;
  int run = 0;
  for (const char32_t c : text) {
    // Different marks count towards the same run, and any other character, a blank too, ends it.
    run = IsPunctuation(c) ? run + 1 : 0;
    if (run <= WordFilter::MaxPunctuationRun) kept += c;
  }
  return kept;
}

}  // namespace

WordFilter::WordFilter(const WordList& list)
    : words_(FoldAll(list.Words)), fragments_(FoldAll(list.Fragments)), domainEndings_(FoldAll(list.DomainEndings)) {}

std::string WordFilter::ReplaceAll(std::string_view text) const {
  // Shortening comes first because the mask is punctuation itself, and long masks would be cut.
  std::u32string characters = ShortenPunctuation(Strings::Decode(text));
  MaskDomains(characters);
  MaskWords(characters);
  MaskFragments(characters);
  return Strings::Encode(characters);
}

void WordFilter::MaskDomains(std::u32string& text) const {
  const std::u32string folded = Fold(text);
  size_t nameStart = 0;
  size_t previousEnd = std::u32string::npos;
  // With "com" among the endings, "see my-site.com" keeps nameStart at 4 across the hyphen and the
  // dot, and masks 11 characters from there. Any other gap starts a new name.
  for (const Span word : FindWords(folded)) {
    const char32_t joint = word.Start > 0 && previousEnd == word.Start - 1 ? folded[previousEnd] : U' ';
    previousEnd = word.Start + word.Length;
    if (joint != U'.' && joint != U'-') nameStart = word.Start;
    if (joint == U'.' && domainEndings_.contains(folded.substr(word.Start, word.Length)))
      Cover(text, {nameStart, previousEnd - nameStart});
  }
}

void WordFilter::MaskWords(std::u32string& text) const {
  // Fold() would turn 455 into "ass", so digits alone are let through.
  const auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
  for (const Span span : FindWords(text)) {
    const std::u32string word = text.substr(span.Start, span.Length);
    // A plain number spells nothing.
    if (!std::ranges::all_of(word, isDigit) && words_.contains(Fold(word))) Cover(text, span);
  }
}

void WordFilter::MaskFragments(std::u32string& text) const {
  const std::u32string folded = Fold(text);
  for (const std::u32string& fragment : fragments_) {
    // Stepping by one finds overlaps: "aba" in "ababa" matches at 0 and 2, which masks all five
    // characters.
    for (size_t at = folded.find(fragment); at != std::u32string::npos; at = folded.find(fragment, at + 1))
      Cover(text, {at, fragment.size()});
  }
}

}  // namespace Crownspire::Services
