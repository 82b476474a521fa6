#include "game/foundation/typed_text.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace Crownspire {
namespace {

TEST(TypedText, IsCleanedFilteredAndCutByCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"  New Town  ", "New Town"},
      {" \t\u3000 ", ""},
      {"😀 Sunny 🏙", "Sunny"},
      {"👨\u200d👩\u200d👧\ufe0f", ""},
      {"\u2800\u2800\u2800", ""},
      {"\u3164\u2060\ufeff\u115f\u202e", ""},
      {"\u3164Ann\u2800", "Ann"},
      {"Град 東京 서울 Zürich", "Град 東京 서울 Zürich"},
      {Strings::Encode(std::u32string(1000, U'東')), Strings::Encode(std::u32string(20, U'東'))},
      {"nineteen characters and more", "nineteen characters"},
      {"Big ASS town", "Big *** town"},
      {"sh1t, СУКА", "****, ****"},
      {"xFuCkx 씨발놈", "x****x **놈"},
      {"Classic Scunthorpe", "Classic Scunthorpe"},
      {"Route 455", "Route 455"},
      {"see my-site.com now", "see *********** now"},
      {"St.Louis. Net", "St.Louis. Net"},
      {"Wow!!!!!!!?", "Wow!!!"},
  };
  for (const auto& [typed, cleaned] : cases) EXPECT_EQ(Utils::CleanTypedText(typed, 20), cleaned) << typed;
}

}  // namespace
}  // namespace Crownspire
