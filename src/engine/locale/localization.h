#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "base/text.h"

/// The words shown to the player, from one JSON file for each language in the bundle "text".
namespace Crownspire::Localization {

struct LanguageInfo {
  /// Such as "de" or "pt-BR".
  std::string Code;
  /// In the language itself.
  std::string Name;
  /// A lower-case country code.
  std::string Flag;
  /// How many forms the language gives a word after a number, as in "1 minute" and "2 minutes".
  std::size_t CountForms = 2;
};

/// Takes the language that the player chose before, or else `firstLanguage`. Until then, English is spoken.
void Open(std::string_view firstLanguage);
void Close();

/// The game's language that is nearest to the desktop's.
std::string SystemLanguage();

/// The term's text, in English when the current language lacks it. An unknown term is logged once and shown as it is.
/// An empty term gives an empty text.
std::string Get(std::string_view term);
bool Has(std::string_view term);

/// The term's text with the values put in for "{0}", "{1}" and so on. A text that counts what "{0}" holds gives
/// the language's forms one after the other, split by "|" (one, then few, then many for Russian), and the form that
/// the language takes for that number is the one shown.
std::string Fill(std::string_view term, const std::vector<std::string>& values);
template <class... Values>
std::string Format(std::string_view term, const Values&... values) {
  return Fill(term, {fmt::format("{}", values)...});
}

/// Which of the language's forms, counted from 0, a number takes.
std::size_t CountFormOf(std::string_view language, long long count);

const std::vector<LanguageInfo>& Languages();
/// The current language's code.
const std::string& Language();
/// Keeps the choice for later runs. An unknown code is logged and ignored.
void SetLanguage(std::string_view code);
Signal<>& LanguageChanged();

}  // namespace Crownspire::Localization
