#include "game/foundation/typed_text.h"

#include "base/number_format.h"
#include "base/text.h"
#include "base/unseen_text.h"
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
  const std::u32string characters = Strings::Decode(text);
  std::u32string_view seen = characters;
  while (!seen.empty() && Strings::IsUnseen(seen.front())) seen.remove_prefix(1);
  while (!seen.empty() && Strings::IsUnseen(seen.back())) seen.remove_suffix(1);
  return Strings::Encode(seen);
}

}  // namespace

std::string CleanTypedText(std::string_view typed, int maxLength) {
  const Services::WordFilter& filter = ResourceLoader::GetData<BadWords>("BadWords")->Filter;
  const std::string filtered = filter.ReplaceAll(TrimUnseen(NumberFormat::RemoveEmoji(typed)));
  return TrimUnseen(Strings::Truncate(filtered, maxLength));
}

std::string CleanTypedName(std::string_view typed, int maxLength) {
  return CleanTypedText(Strings::NameAsShown(typed), maxLength);
}

}  // namespace Crownspire::Utils
