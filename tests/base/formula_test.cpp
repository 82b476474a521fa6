/*
 * Feeds formula texts to the parser and compares the normalised text, single values, rounded
 * integers and sums that come out. A text is taken as a power of x or as an exponential in x, and
 * its normalised form shows which of them was matched and which parts were filled in. The number
 * format tests cover how amounts are cut, given a suffix and stripped of emoji.
 */
#include "base/formula.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <cmath>

#include "base/json.h"
#include "base/number_format.h"

namespace Crownspire::Utils {
namespace {

TEST(Formula, TextsAreMatchedAgainstTheShapesNotParsedAsArithmetic) {
  // Each row holds a text, its normalised form and its value at x = 4. A minus right after x is
  // read as an exponent: "2*x-3" is 2*4^-3 = 2/64, while "2*x^2-3" is 2*16-3 = 29. An exponential
  // needs brackets, so "10*1.15^x" matches just its x and gives 4.
  const std::tuple<const char*, const char*, double> cases[] = {{"x", "1*x^1+0", 4},
                                                                {"0*x+5", "0*x^1+5", 5},
                                                                {"20*x^0.5", "20*x^0.5+0", 40},
                                                                {"2*x^2-3", "2*x^2+-3", 29},
                                                                {"2*x+-3", "2*x^1+-3", 5},
                                                                {"2*x-3", "2*x^-3+0", 2.0 / 64},
                                                                {"1,000*x", "1,000*x^1+0", 4000},
                                                                {"10*1.15^x", "1*x^1+0", 4},
                                                                {"2*3^(x)", "2*3^(1*x+0)+0", 162},
                                                                {" 2*3^(x)+1", "2*3^(1*x)+1", 163},
                                                                {"2^(2x-1)+.5", "2^(2*x+-1)+.5", 128.5},
                                                                {"3*2^(0.5*x+1)+7", "3*2^(0.5*x+1)+7", 31}};
  for (const auto& [text, understood, atFour] : cases) {
    EXPECT_EQ(Formula(text).ToString(), understood) << text;
    EXPECT_DOUBLE_EQ(Formula(text).GetDoubleValue(4), atFour) << text;
  }
}

TEST(Formula, ATextWithoutAShapeIsNaNAndABadNumberThrows) {
  for (const Formula& formula : {Formula("5"), Formula("")}) {
    EXPECT_EQ(formula.ToString(), "!!! Parse Error !!!");
    EXPECT_TRUE(std::isnan(formula.GetDoubleValue(1)));
    EXPECT_TRUE(std::isnan(formula.GetSumFromTo(1, 2, 1)));
    // NaN has no integer, so the integer value falls back to 0.
    EXPECT_EQ(formula.GetIntValue(1), 0);
  }
  // Each of these has an x, but the number before it cannot be read: a lone minus, two points, a
  // lone comma.
  for (const char* text : {"-x", "1.2.3*x", ",*x"}) EXPECT_THROW(Formula{text}, std::invalid_argument) << text;
  EXPECT_THAT([] { Json::Parse(R"({"Price": "5"})", "Shop")["Price"].As<Formula>(); },
              testing::ThrowsMessage<JsonError>(testing::StrEq("Shop: Price is not a formula")));
}

TEST(Formula, ValuesStayFiniteAndHalvesGoToEven) {
  // 10^400 is beyond a double. The value stops at the largest finite one, and the integers stop at
  // the ends of their own range.
  EXPECT_EQ(Formula("10^(x)").GetDoubleValue(400), DBL_MAX);
  EXPECT_EQ(Formula("10^(x)").GetIntValue(400), INT_MAX);
  EXPECT_EQ(Formula("-1*10^(x)").GetIntValue(400), INT_MIN);
  EXPECT_EQ(Formula("x").GetIntValue(2.5f), 2);
  EXPECT_EQ(Formula("x").GetIntValue(3.5f), 4);
}

TEST(Formula, SumsAgreeWithAddingUpAlsoForARatioOfOne) {
  // The last three have a ratio of one, from a base of 1 or a factor of 0 before x. There the
  // closed form of a geometric sum would divide by zero.
  for (const char* text : {"2*x^1.5+1", " 3*1.1^(2*x)+4", "1.2^(2*x+1)+3", "5*1.3^(0.5*x+2)+1", " 3*1^(x)+4",
                           "2^(0*x+3)+1", "5*1^(2*x+2)"}) {
    const Formula formula(text);
    const auto addUp = [&](int from, int to) {
      double sum = 0;
      for (int x = from; x <= to; ++x) sum += 0.5 * formula.GetDoubleValue(x);
      return sum;
    };
    EXPECT_NEAR(formula.GetSumToN(12, 0.5), addUp(1, 12), 1e-9) << text;
    EXPECT_NEAR(formula.GetSumFromTo(4, 9, 0.5), addUp(4, 9), 1e-9) << text;
    // A sum up to 0 has no terms and is 0, but a range that runs backwards throws.
    EXPECT_EQ(formula.GetSumToN(0, 0.5), 0) << text;
    EXPECT_THROW(formula.GetSumFromTo(5, 4, 1), std::invalid_argument);
  }
}

TEST(NumberFormat, LargeAmountsAreCutToTwoDigitsAndASuffix) {
  // Suffixes begin at 100000, and digits are cut, not rounded: 123456.78 is 123.45K. After T come
  // pairs of letters, one step for each factor of a thousand: 1e12 is AA, 1e87 is 25 steps on at
  // AZ, and 1e90 is BA. Infinity shows as the largest double, and negative amounts get no suffix.
  const std::pair<double, const char*> cases[] = {
      {99999.99, "99999.99"}, {100000, "100.00K"},   {123456.78, "123.45K"}, {999999.99, "999.99K"},
      {1234567, "1.23M"},     {12345678, "12.34M"},  {1e9, "1.00T"},         {1e12, "1.00AA"},
      {1e87, "1.00AZ"},       {1e90, "1.00BA"},      {1e23, "100.00AD"},     {DBL_MAX, "179.76DU"},
      {INFINITY, "179.76DU"}, {-5e6, "-5000000.00"}, {NAN, "NaN"},           {0.125, "0.13"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(NumberFormat::ToFormattedString(amount), text);
  EXPECT_EQ(NumberFormat::ToFormattedString(2.5, '.', 0), "3");
  EXPECT_EQ(NumberFormat::ToFormattedString(1234567.0, ',', 0), "1,23M");
  // The float nearest to 1e11 is 99999997952, which would be cut to 99.99T if it were simply
  // widened to a double.
  EXPECT_EQ(NumberFormat::ToFormattedString(1e11f), "100.00T");
}

TEST(NumberFormat, OnlyCharactersBeyondTheBasicPlaneAreRemoved) {
  EXPECT_EQ(NumberFormat::RemoveEmoji("Юля😀 ☀城"), "Юля ☀城");
}

}  // namespace
}  // namespace Crownspire::Utils
