/*
 * Turns amounts into short texts: fixed-point below the limit, and from there on leading digits
 * cut out of scientific notation, with a suffix for the power of a thousand. Both overloads make
 * infinities finite and then share one routine, with as many significant digits as their type can
 * hold. The decimal mark is shared by all calls and serves only the fixed-point form.
 */
#include "base/number_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "base/text.h"

namespace Crownspire::Utils::NumberFormat {
namespace {

constexpr int DigitsInGrade = 3;
constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;

char decimalMark = '.';

// A double ends at grade 102, "DU", far short of "ZZ".
std::string FormatSymbol(int grade) {
  constexpr std::string_view Named = "KMT";
  if (grade <= 3) return {Named[grade - 1]};
  const int code = grade - 4;
  return {static_cast<char>('A' + code / 26), static_cast<char>('A' + code % 26)};
}

std::string Format(double x, int significantDigits, char delimiter, int precision) {
  if (std::isnan(x)) return "NaN";
  // Negative amounts go this way too, however large, so the digits below never carry a sign.
  if (x < MinLimit) {
    std::string text = ToFixed(x, precision);
    std::ranges::replace(text, '.', decimalMark);
    return text;
  }

  // 123456 gives "1.23456000000000e+05": exponent 5 means 5 % 3 + 1 = 3 leading digits and grade 5
  // / 3 = 1, hence "123.45K".
  std::string digits = fmt::format("{:.{}e}", std::floor(x), significantDigits - 1);
  const int exponent = std::stoi(digits.substr(digits.find('e') + 1));
  digits.erase(1, 1);
  const int leading = exponent % DigitsInGrade + 1;
  return digits.substr(0, leading) + delimiter + digits.substr(leading, 2) + FormatSymbol(exponent / DigitsInGrade);
}

}  // namespace

std::string ToFormattedString(double x, char delimiter, int precision) {
  return Format(ClampToMax(x), DoubleDigits, delimiter, precision);
}

std::string ToFormattedString(float x, char delimiter, int precision) {
  constexpr float Max = std::numeric_limits<float>::max();
  return Format(std::clamp(x, -Max, Max), FloatDigits, delimiter, precision);
}

void SetDecimalMark(char mark) {
  decimalMark = mark;
}

double ClampToMax(double x) {
  return std::isinf(x) ? std::copysign(std::numeric_limits<double>::max(), x) : x;
}

std::string RemoveEmoji(std::string_view str) {
  std::u32string characters = Strings::Decode(str);
  std::erase_if(characters, [](char32_t character) { return character > 0xFFFF; });
  return Strings::Encode(characters);
}

}  // namespace Crownspire::Utils::NumberFormat
