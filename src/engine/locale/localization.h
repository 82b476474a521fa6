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

/// The term's text with the values put in for "{0}", "{1}" and so on.
template <class... Values>
std::string Format(std::string_view term, const Values&... values) {
  return Strings::Fill(Get(term), {fmt::format("{}", values)...});
}

const std::vector<LanguageInfo>& Languages();
/// The current language's code.
const std::string& Language();
/// Keeps the choice for later runs. An unknown code is logged and ignored.
void SetLanguage(std::string_view code);
Signal<>& LanguageChanged();

}  // namespace Crownspire::Localization
