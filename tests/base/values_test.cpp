/*
 * Pins down the exact results of the basic value helpers: number rounding, dates, text, digests
 * and JSON. Most cases sit at an edge, such as a half, an overflow, a damaged input or a character
 * of several bytes. The JSON writer is checked against the document's own dump, so the two have to
 * change together.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <future>

#include "base/date_time.h"
#include "base/digest.h"
#include "base/json.h"
#include "base/numbers.h"
#include "base/text.h"

namespace Crownspire {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(Numbers, FixedTextRoundsItsFifteenDigitsAwayFromZero) {
  // The double nearest to 1.005 lies just below it and would round to 1.00. Rounding its
  // fifteen-digit text gives 1.01 instead. The long integer keeps fifteen digits too and is filled
  // up with zeros, and a negative value that rounds to zero loses its sign.
  const std::tuple<double, int, const char*> cases[] = {
      {2.5, 0, "3"},         {-2.5, 0, "-3"},    {1.005, 2, "1.01"},
      {0.5, 0, "1"},         {0.004, 2, "0.00"}, {-0.0004, 2, "0.00"},
      {99.996, 2, "100.00"}, {0, 0, "0"},        {1234567890123456789.0, 0, "1234567890123460000"}};
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(ToFixed(value, decimals), text);
}

TEST(Numbers, ConversionsSaturateAndHalvesGoToEven) {
  // A plain cast of a double outside the range of int is undefined in C++, hence the fixed results
  // for huge values and NaN.
  EXPECT_EQ(ToInt(1e300), INT_MAX);
  EXPECT_EQ(ToInt(-1e300), INT_MIN);
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(RoundToInt(2.5), 2);
  // 0.125 is exact in binary and so a true half, which goes to the even 0.12.
  EXPECT_EQ(RoundToHundredths(0.125), 0.12);
}

TEST(DateTime, ReadsWhatItWritesAndRefusesTheRest) {
  for (const char* text : {"0001-01-01T00:00:00.0000000Z", "2024-02-29T23:59:59.1234567Z"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  // 03:00:10 at three hours ahead of UTC is ten seconds after midnight UTC.
  EXPECT_EQ(DateTime::Parse("1970-01-01T03:00:10+03:00").value().UnixSeconds(), 10);
  for (const char* text : {"", "2023-02-29T00:00:00Z", "2024-01-01T24:00:00", "2024-01-01T00:00:00Zx", "soon"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  // Adding too much stops in the last year of four digits.
  EXPECT_EQ(DateTime().AddSeconds(1e300).Civil().Year, 9999);
}

TEST(Strings, CountsCharactersNotBytes) {
  // The four characters kept take nine bytes: three letters of two bytes and one character of
  // three.
  EXPECT_EQ(Strings::Truncate("Мир東京", 4), "Мир東");
  EXPECT_EQ(Strings::Trim("\u3000 a b\n"), "a b");
  // An inserted "{1}" is not filled again, and places without an argument stay as they are.
  EXPECT_EQ(Strings::Fill("{1} {x} {0} {2}", {"{1}", "b"}), "b {x} {1} {2}");
}

TEST(Digest, Base64RoundTripsAndRefusesDamage) {
  // Lengths of 0 to 3 bytes cover each amount of padding: none, two signs and one.
  for (const std::string bytes : {"", "a", "ab", "abc"}) EXPECT_EQ(Digest::FromBase64(Digest::ToBase64(bytes)), bytes);
  for (const char* text : {"YQ", "Y!==", "====", "Y=Q="}) EXPECT_FALSE(Digest::FromBase64(text)) << text;
}

TEST(Digest, HmacKeySignsLikeTheStandardAgainAndAgainOnAnyThread) {
  // Two cases of RFC 4231: a short key, and one longer than a block, which is hashed first.
  const Digest::HmacKey jefe("Jefe");
  // 131 bytes are more than the 64-byte block of SHA-256.
  const Digest::HmacKey longKey(std::string(131, '\xaa'));
  const auto signatures = [&] {
    return std::pair{Digest::ToHex(jefe.Sign("what do ya want for nothing?")),
                     Digest::ToHex(longKey.Sign("Test Using Larger Than Block-Size Key - Hash Key First"))};
  };
  const std::pair expected{std::string("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"),
                           std::string("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54")};
  EXPECT_EQ(signatures(), expected);
  // The second round shows that signing leaves nothing behind in the key.
  EXPECT_EQ(signatures(), expected);
  std::vector<std::future<bool>> threads;
  for (int thread = 0; thread < 4; ++thread) {
    // All threads share the two keys and the expected pair by reference, so each future must be
    // waited for before these go out of scope.
    threads.push_back(std::async(std::launch::async, [&] {
      bool same = true;
      for (int round = 0; round < 1000; ++round) same = same && signatures() == expected;
      return same;
    }));
  }
  for (auto& thread : threads) EXPECT_TRUE(thread.get());
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once.
  EXPECT_EQ(Digest::ToHex(std::string("\x00\x0f\xa0\xff", 4)), "000fa0ff");
}

TEST(Json, ErrorsNameTheDocumentAndTheField) {
  const Json json = Json::Parse(R"({"Cities":[{"Name":5}]})", "List");
  EXPECT_THAT([&] { json["Cities"].Items()[0]["Name"].AsString(); },
              ThrowsMessage<JsonError>(StrEq("List: Cities[0].Name must be a text")));
  EXPECT_THAT([&] { json["Size"].AsInt(); }, ThrowsMessage<JsonError>(StrEq("List: Size is missing")));
  // The brackets match, but a hundred levels are deeper than the parser accepts.
  EXPECT_FALSE(Json::TryParse(std::string(100, '[') + std::string(100, ']')));
}

TEST(Json, CopiesAreValuesAndMembersKeepTheirOrder) {
  // A float is written with the digits it needs as a float: 0.1, not the longer text of its
  // double.
  const Json original = Json::Object({{"z", 0.1f}, {"a", Json::Array({1, "two"})}});
  Json copy = original;
  copy.Set("b", original["a"]);
  EXPECT_EQ(original.Dump(), R"({"z":0.1,"a":[1,"two"]})");
  EXPECT_EQ(copy.Dump(), R"({"z":0.1,"a":[1,"two"],"b":[1,"two"]})");
}

TEST(JsonWriter, WritesWhatTheDocumentWould) {
  using namespace std::string_literals;
  // The s suffix keeps the length of the literal, so that the text with a zero byte is not cut
  // there. The last three are not valid UTF-8, and the writer must treat them as the document
  // does.
  const std::string texts[] = {"",
                               "plain",
                               R"(a "quote" and a \ back)",
                               "\b\f\n\r\t",
                               "\x01\x1f\x7f"s,
                               "nul \0 inside"s,
                               "ünïcødé 日本 🏰",
                               "cut \xe6\x97",
                               "\xed\xa0\x80 a surrogate",
                               "\xc0\xaf overlong"};
  for (const std::string& text : texts) {
    JsonWriter out;
    out.Value(text);
    EXPECT_EQ(out.Take(), Json(text).Dump()) << text;
  }

  // The writer looks at eight bytes at a time: every ASCII byte at every place in and after the first two words, and
  // bytes whose low seven bits are a quote, a backslash or a control inside characters of two bytes.
  for (int byte = 0; byte < 0x80; ++byte) {
    // 19 places are two words of eight bytes and a tail of three.
    for (std::size_t at = 0; at < 19; ++at) {
      std::string text = "0123456789abcdefghi";
      text[at] = static_cast<char>(byte);
      JsonWriter out;
      out.Value(text);
      EXPECT_EQ(out.Take(), Json(text).Dump()) << byte << " at " << at;
    }
  }
  // The second byte of ¢ is A2, and without its top bit that is 22, a quote. In the same way 9C
  // becomes 5C, a backslash, and 9F becomes 1F, a control.
  for (const std::string text : {"¢¢¢¢¢¢¢¢\"", "ܜܜܜܜ\\ğğğğ", "\xc2\x80\xc2\x9f\xc2\xa0\"\xc2\xbf"}) {
    JsonWriter out;
    out.Value(text);
    EXPECT_EQ(out.Take(), Json(text).Dump()) << text;
  }

  // Long enough to grow the text many times over.
  std::string quotes;
  for (int count = 0; count < 20'000; ++count) quotes += count % 3 == 0 ? "\"\\\n" : "text ";
  JsonWriter many;
  many.BeginArray();
  many.Value(quotes);
  many.Value(quotes);
  many.EndArray();
  EXPECT_EQ(many.Take(), Json::Array({quotes, quotes}).Dump());

  JsonWriter out;
  out.BeginObject();
  out.Key("a\n");
  out.BeginArray();
  // The smallest integer has no positive counterpart, so its sign cannot simply be taken off
  // before the digits are written.
  out.Value(INT64_MIN);
  out.Value(false);
  out.BeginObject();
  out.EndObject();
  out.BeginArray();
  out.EndArray();
  out.EndArray();
  out.Key("b");
  out.Value(Json(0.1f));
  out.EndObject();
  EXPECT_EQ(out.Take(), R"({"a\n":[-9223372036854775808,false,{},[]],"b":0.1})");
}

}  // namespace
}  // namespace Crownspire
