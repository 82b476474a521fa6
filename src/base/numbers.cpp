/*
 * Converts between doubles, integers and text with a defined result at the edges: casts saturate,
 * and parsing gives none instead of a partial number. Rounding to an integer goes through the
 * saturating cast as well. Fixed-point text is made by decimal arithmetic on a string of digits,
 * not by scaling the double.
 */
#include "base/numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Crownspire {
namespace {

template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  // As a double, the largest 64-bit integer becomes 2^63, one too many for the type, so equality
  // must saturate too: the cast below would be undefined.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that doesn't fit, so the end is compared as well: "12a"
  // gives none.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(0, 1, '1');
}

}  // namespace

int ToInt(double value) {
  return Saturate<int>(value);
}

std::int64_t ToInt64(double value) {
  return Saturate<std::int64_t>(value);
}

double RoundHalfEven(double value) {
  return std::nearbyint(value);
}

int RoundToInt(double value) {
  return ToInt(RoundHalfEven(value));
}

double RoundToHundredths(double value) {
  // From 1e16 on a double has no fraction left to round, and the product could overflow.
  return std::abs(value) < 1e16 ? RoundHalfEven(value * 100) / 100 : value;
}

std::string ToFixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

  // "d.dddddddddddddde+xx" gives the 15 digits and the place of the point.
  const std::string scientific = fmt::format("{:.14e}", std::abs(value));
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
  // The number of digits that stay. 0.006 with 2 decimals has exponent -3, so 0 are kept; the '6'
  // rounds up, `Increment` turns the empty text into "1", and padding makes it "0.01".
  const int kept = std::stoi(scientific.substr(17)) + 1 + decimals;

  const bool roundsUp = kept >= 0 && kept < 15 && digits[kept] >= '5';
  digits.resize(kept > 0 ? kept : 0, '0');
  if (roundsUp) Increment(digits);

  const auto fraction = static_cast<std::size_t>(decimals);
  if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  if (decimals > 0) digits.insert(digits.size() - fraction, 1, '.');
  return value < 0 && !isZero ? "-" + digits : digits;
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
  return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  return Parse<double>(text);
}

}  // namespace Crownspire
