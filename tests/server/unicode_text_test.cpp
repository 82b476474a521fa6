#include "server/core/unicode_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/errors.h"

namespace Crownspire::Server {
namespace {

/// Names as players of each language write them, in every form their keyboards give.
TEST(NameFault, PassesTheNamesThatPlayersType) {
  for (const char* name : {
           "\u314b\u314b\u314b",        // ㅋㅋㅋ: Korean jamo alone
           "\u3131\u3134\u3137",        // ㄱㄴㄷ
           "\ubbfc\uc900\u314b",        // 민준ㅋ: syllables and a jamo
           "\uc544\u314f",              // 아ㅏ
           "\u1100\u1161\u11a8\u1102",  // conjoining jamo
           "\uae40\ubbfc\uc900",        // 김민준
           "\uff80\uff9b\uff73",        // ﾀﾛｳ: half-width katakana
           "\u30e9\u30fc\u30e1\u30f3",  // ラーメン
           "\u4f50\u3005\u6728",        // 佐々木
           "\u30b1\u4e18\u30f6",        // ケ丘ヶ
           "\u3006\u5207",              // 〆切
           "\u3044\u3059\u309e\u309d",  // いすゞゝ
           "\u5c71\u7530\u592a\u90ce",  // 山田太郎
           "\u738b\u5c0f\u660e",        // 王小明
           "\u9673\u5927\u6587",        // 陳大文
           "\u3105\u3106\u3107",        // ㄅㄆㄇ: Bopomofo
           "Strau\u00df",
           "\u0152uvre",
           "\u0141ukasz",
           "Nguy\u1ec5n",
           "Jos\u00e9 Mar\u00eda",
           "Zo\u00eb",
           "Fran\u00e7ois",
           "Jo\u00e3o",
           "\u0418\u0432\u0430\u043d 2",
           "\u041f\u0451\u0442\u04401990",
           "\u5c71\u7530\u305f\u308d\u3046 Taro",
       }) {
    EXPECT_FALSE(NameFault(name)) << name;
  }
}

TEST(NameFault, RefusesLettersKeptForTechnicalWriting) {
  for (const char* name : {"\u1d00dmin", "\u0280ob", "\ua731am", "Bo\u0299", "\u0262ood"}) {
    EXPECT_EQ(NameFault(name).value().Reason, Protocol::NameTechnicalLetterReason) << name;
  }
}

}  // namespace
}  // namespace Crownspire::Server
