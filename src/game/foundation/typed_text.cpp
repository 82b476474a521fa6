#include "game/foundation/typed_text.h"

#include "base/number_format.h"
#include "base/text.h"
#include "game/foundation/resources/resource_loader.h"
#include "services/word_filter/word_filter.h"

namespace Crownspire::Utils {
namespace {

struct BadWords {
  Services::WordFilter Filter;

  static BadWords FromJson(const Json& json) {
    return {Services::WordFilter({json["Words"].AsList<std::string>(), json["Fragments"].AsList<std::string>(),
                                  json["DomainEndings"].AsList<std::string>()})};
  }
};

/// Composed emoji leave their joiners and variation selectors behind, which would pass for a name, and so would the
/// Hangul fillers, the Braille blank and the other signs that show nothing.
std::string TrimUnseen(std::string_view text) {
  const auto isUnseen = [](char32_t c) {
    constexpr std::u32string_view Unseen = U"\u00AD\u034F\u061C\u115F\u1160\u180E\u2800\u3164\uFEFF\uFFA0";
    return Strings::IsBlank(c) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || Unseen.find(c) != std::u32string_view::npos;
  };
  const std::u32string characters = Strings::Decode(text);
  std::u32string_view seen = characters;
  while (!seen.empty() && isUnseen(seen.front())) seen.remove_prefix(1);
  while (!seen.empty() && isUnseen(seen.back())) seen.remove_suffix(1);
  return Strings::Encode(seen);
}

}  // namespace

bool ShowsNothing(std::string_view text) {
  return TrimUnseen(text).empty();
}

std::string CleanTypedText(std::string_view typed, int maxLength) {
  const Services::WordFilter& filter = ResourceLoader::GetData<BadWords>("BadWords")->Filter;
  const std::string filtered = filter.ReplaceAll(TrimUnseen(NumberFormat::RemoveEmoji(typed)));
  return TrimUnseen(Strings::Truncate(filtered, maxLength));
}

}  // namespace Crownspire::Utils
