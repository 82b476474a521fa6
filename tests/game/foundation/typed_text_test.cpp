#include "game/foundation/typed_text.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "server/core/unicode_text.h"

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
      {"\u17b4\u180bAnn\u17b5\u180f", "Ann"},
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

/// A name loses its invisible characters as the server drops them, so the name that the game keeps and sends is the
/// one that the server keeps and others see.
TEST(TypedText, ANameIsKeptAsTheServerKeepsIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"\uae40\u3164\ubbfc\uc900", "\uae40\ubbfc\uc900"},
      {"Ann\u200bie", "Annie"},
      {"Eve\u2060\u00ad\u034f\u17b4!", "Eve!"},
      {" \u115fZed\u180e ", "Zed"},
      {"\u3164\u200b\u3164", ""},
      // A pile of marks keeps as many as the server keeps, however invisible signs split it.
      {"Zoe\u0301\u0302\u0303\u0304\u0305", "Zoe\u0301\u0302\u0303"},
      {"Zo\u0301\u200b\u0302\u0303\u0304e", "Zo\u0301\u0302\u0303e"},
  };
  for (const auto& [typed, cleaned] : cases) {
    EXPECT_EQ(Utils::CleanTypedName(typed, 20), cleaned) << typed;
    EXPECT_EQ(Server::TidyName(Utils::CleanTypedName(typed, 20)), Utils::CleanTypedName(typed, 20)) << typed;
    EXPECT_EQ(Strings::Trim(Server::TidyName(typed)), cleaned) << typed;
  }
}

}  // namespace
}  // namespace Crownspire
