/*
 * Looks up texts by term in the current language and falls back to English where it has none.
 * Everything that changes sits in one State: Open picks the language from the saved choice,
 * SetLanguage saves a new one and announces it, and Close puts all of it back to the start. A
 * language's file is read at the first lookup that needs it and then kept. Get, Has and Fill share
 * one search, which also tells Fill the language whose counting rule fits the text.
 */
#include "engine/locale/localization.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "engine/assets/asset_bundle.h"
#include "engine/prefs/prefs.h"

namespace Crownspire::Localization {
namespace {

constexpr std::string_view English = "en";
constexpr std::string_view LanguageKey = "Language";

using Texts = std::map<std::string, std::string, std::less<>>;

struct State {
  std::string Language{English};
  // Keyed by language code. The transparent std::less<> lets a string_view be looked up without
  // making a string of it.
  std::map<std::string, Texts, std::less<>> Loaded;
  // Get logs a term only when it is new to this set.
  std::set<std::string> ReportedTerms;
  Signal<> Changed;
};

State state;

bool IsKnown(std::string_view code) {
  return std::ranges::any_of(Languages(), [code](const LanguageInfo& language) { return language.Code == code; });
}

Texts ReadTexts(std::string_view code) {
  Texts texts;
  const std::string file = std::string(code) + ".json";
  Log::Guarded("reading " + file, [&] {
    const auto bundle = AssetBundle::Open("text");
    const auto bytes = bundle ? bundle->Read(file) : std::nullopt;
    // A missing bundle or file counts as an empty object, so the language has no texts and lookups
    // go on to English.
    for (const auto& [term, text] : Json::Parse(bytes.value_or("{}"), file).Members()) texts[term] = text.AsString();
  });
  return texts;
}

/// The text, and the language that it is in.
std::pair<const std::string*, std::string_view> FindIn(std::string_view term) {
  for (const std::string_view code : {std::string_view(state.Language), English}) {
    auto language = state.Loaded.find(code);
    // Even an empty result is stored, which keeps a missing file from being opened again at every
    // lookup.
    if (language == state.Loaded.end()) language = state.Loaded.emplace(code, ReadTexts(code)).first;
    // The pointer survives the loading of other languages, as a std::map doesn't move its entries,
    // but not Close. The code may be a view of state.Language, so it has to be used before the
    // language changes.
    if (const auto text = language->second.find(term); text != language->second.end()) return {&text->second, code};
  }
  return {nullptr, English};
}

const std::string* Find(std::string_view term) {
  return FindIn(term).first;
}

/// The language for a locale name such as "pt_BR.UTF-8".
std::optional<std::string> FromLocale(std::string_view locale) {
  const std::string language(locale.substr(0, locale.find_first_of("_.@")));
  // Portuguese and Chinese are listed only with a region, so the bare code would not be known. Any
  // Portuguese but Brazil's becomes "pt-PT".
  if (language == "pt") return locale.starts_with("pt_BR") ? "pt-BR" : "pt-PT";
  if (language == "zh") {
    const bool traditional = locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO");
    return traditional ? "zh-TW" : "zh-CN";
  }
  return IsKnown(language) ? std::optional(language) : std::nullopt;
}

}  // namespace

void Open(std::string_view firstLanguage) {
  const std::string code = Prefs::GetString(LanguageKey, firstLanguage);
  // A saved code that is no longer in the list, or an unknown first language, ends in English.
  state.Language = IsKnown(code) ? code : English;
}

void Close() {
  state = State();
}

std::string SystemLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] == '\0') continue;
    for (const std::string& locale : Strings::Split(value, ':')) {
      // The first known wish wins: "nl:fr" gives "fr", since "nl" isn't in the list.
      if (const auto language = FromLocale(locale)) return *language;
    }
    // LANGUAGE is a list of wishes; each of the others overrules those after it.
    if (std::string_view(variable) != "LANGUAGE") break;
  }
  return std::string(English);
}

std::string Get(std::string_view term) {
  if (const std::string* text = Find(term)) return *text;
  if (!term.empty() && state.ReportedTerms.emplace(term).second) Log::Error("Unknown term: {}", term);
  return std::string(term);
}

bool Has(std::string_view term) {
  return Find(term) != nullptr;
}

std::string Fill(std::string_view term, const std::vector<std::string>& values) {
  // The form has to follow the language of the text found: a term that only English has is counted
  // the English way even while Russian is chosen.
  const auto [found, language] = FindIn(term);
  // Get is called for a missing term so that it is logged; it returns the term itself.
  const std::string text = found != nullptr ? *found : Get(term);
  if (text.find('|') == std::string::npos) return Strings::Fill(text, values);
  const std::vector<std::string> forms = Strings::Split(text, '|');
  // A value that is no whole number takes the last form, the one for most numbers.
  std::size_t form = forms.size() - 1;
  long long count = 0;
  const std::string_view number = values.empty() ? std::string_view() : std::string_view(values[0]);
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), count);
  // The whole value has to be read as a number: "5" is, but "1.5" stops at the point and keeps the
  // last form.
  if (!number.empty() && error == std::errc() && end == number.data() + number.size()) {
    // A text may have fewer forms than its language: 5 in Russian asks for form 2, and a text with
    // two forms gives form 1.
    form = std::min(CountFormOf(language, count), form);
  }
  return Strings::Fill(forms[form], values);
}

std::size_t CountFormOf(std::string_view language, long long count) {
  const long long n = count < 0 ? -count : count;
  if (language == "ru") {
    // So 1, 21 and 101 take form 0, while 11 falls through to form 2.
    if (n % 10 == 1 && n % 100 != 11) return 0;
    // So 2 to 4 and 22 to 24 take form 1, but 12 to 14 don't.
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
    return 2;
  }
  if (language == "ja" || language == "ko" || language == "zh-CN" || language == "zh-TW") return 0;
  // In French and in Brazil, nought takes the form of one as well.
  if (language == "fr" || language == "pt-BR") return n <= 1 ? 0 : 1;
  return n == 1 ? 0 : 1;
}

const std::vector<LanguageInfo>& Languages() {
  // The codes are also the names of the files that ReadTexts opens. CountForms has to agree with
  // the forms that CountFormOf can return.
  static const std::vector<LanguageInfo> languages = {
      {"en", "English", "gb"},
      {"ru", "Русский", "ru", 3},
      {"de", "Deutsch", "de"},
      {"fr", "Français", "fr"},
      {"es", "Español", "es"},
      {"it", "Italiano", "it"},
      {"pt-BR", "Português (Brasil)", "br"},
      {"pt-PT", "Português", "pt"},
      {"ja", "日本語", "jp", 1},
      {"ko", "한국어", "kr", 1},
      {"zh-CN", "简体中文", "cn", 1},
      {"zh-TW", "繁體中文", "tw", 1},
  };
  return languages;
}

const std::string& Language() {
  return state.Language;
}

void SetLanguage(std::string_view code) {
  if (!IsKnown(code)) {
    Log::Error("Unknown language: {}", code);
    return;
  }
  // Saved even when it is the current language, which may have come from Open's default and not
  // from a choice.
  Prefs::SetString(LanguageKey, code);
  if (code == state.Language) return;
  // Set before the signal, so that listeners already get the new texts.
  state.Language = code;
  state.Changed.Emit();
}

Signal<>& LanguageChanged() {
  return state.Changed;
}

}  // namespace Crownspire::Localization
