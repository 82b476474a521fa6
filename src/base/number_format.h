#pragma once

#include <string>
#include <string_view>

/// Short texts for amounts of any size, and the clamp that keeps them finite.
namespace Crownspire::Utils::NumberFormat {

/// Amounts below this are written in full.
inline constexpr int MinLimit = 100'000;

/// "5432" or "123.45K", then "M", "T" (a thousand millions) and "AA" onwards. A shortened amount always has two
/// digits after the delimiter, cut and not rounded; `precision` serves only the amounts written in full.
std::string ToFormattedString(double x, char delimiter = '.', int precision = 2);
std::string ToFormattedString(float x, char delimiter = '.', int precision = 2);

/// Sets the decimal mark of amounts that are written in full to that of the player's device.
void SetDecimalMark(char mark);

/// Turns an infinity into the largest finite number of its sign.
double ClampToMax(double x);

/// Drops every character outside the Basic Multilingual Plane.
std::string RemoveEmoji(std::string_view str);

}  // namespace Crownspire::Utils::NumberFormat
