#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Crownspire {

/// Cuts toward zero. Values out of range saturate and NaN gives 0.
int ToInt(double value);
std::int64_t ToInt64(double value);

/// Rounds to the nearest integer, halves to the even one.
double RoundHalfEven(double value);
int RoundToInt(double value);

/// Rounds to two decimals, halves to even. Values of 1e16 and above come back unchanged.
double RoundToHundredths(double value);

/// Fixed-point text from the value's 15 significant digits, halves away from zero.
std::string ToFixed(double value, int decimals);

/// The whole text as a number, or none. The user's locale plays no part.
std::optional<std::int64_t> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Crownspire
