#pragma once

#include <string>
#include <string_view>
#include <vector>

/// All texts are UTF-8. Lengths count characters, and bytes that aren't UTF-8 read as U+FFFD.
namespace Crownspire::Strings {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
bool IsValid(std::string_view text);

int Length(std::string_view text);
/// The first `count` characters.
std::string Truncate(std::string_view text, int count);

bool IsBlank(char32_t character);
std::string Trim(std::string_view text);

/// These two change ASCII letters only: they are for keys and codes, not for shown words.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Puts the values in for "{0}", "{1}" and so on. Other braces, and any inside the values, stay as they are.
std::string Fill(std::string_view pattern, const std::vector<std::string>& values);

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

}  // namespace Crownspire::Strings
