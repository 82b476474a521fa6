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

}  // namespace Crownspire::Strings
