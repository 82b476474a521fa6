/*
 * Helpers for UTF-8 text. Those that count, cut or classify characters decode to code points
 * first, with invalid bytes replaced on the way. The others work on bytes, which keeps characters
 * whole when they look for ASCII, since no ASCII byte occurs inside a longer character.
 */
#include "base/text.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <algorithm>

#include "base/numbers.h"

namespace Crownspire::Strings {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& letter : result) {
    // Only the 26 ASCII letters change; the bytes of an accented letter fall outside the range.
    if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
  }
  return result;
}

}  // namespace

std::u32string Decode(std::string_view text) {
  return utf8::utf8to32(utf8::replace_invalid(text));
}

std::string Encode(std::u32string_view characters) {
  return utf8::utf32to8(characters);
}

bool IsValid(std::string_view text) {
  return utf8::is_valid(text);
}

int Length(std::string_view text) {
  // Counts code points, not what the reader sees: a letter with a separate combining accent counts
  // as 2.
  return static_cast<int>(Decode(text).size());
}

std::string Truncate(std::string_view text, int count) {
  // A negative count would otherwise turn into a huge unsigned one and keep the whole text.
  return Encode(Decode(text).substr(0, std::max(count, 0)));
}

bool IsBlank(char32_t character) {
  constexpr std::u32string_view Blanks = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return (character >= 0x2000 && character <= 0x200A) || Blanks.find(character) != std::u32string_view::npos;
}

std::string Trim(std::string_view text) {
  const std::u32string characters = Decode(text);
  std::u32string_view rest = characters;
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
  return Encode(rest);
}

std::string ToLower(std::string_view text) {
  return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
  return ShiftLetters(text, 'a', 'A');
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part.
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string result;
  for (const std::string& part : parts) {
    // Compares addresses and not texts, so a later part equal to the first still gets its
    // separator.
    if (&part != &parts.front()) result += separator;
    result += part;
  }
  return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind each match and never enters the inserted text: "aaa" with "aa"
  // replaced by "a" gives "aa". An empty `from` changes nothing.
  for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& values) {
  std::string result;
  while (!pattern.empty()) {
    const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const auto index = close == std::string_view::npos ? std::nullopt : ParseInt(pattern.substr(1, close - 1));
    // Without a valid index just the brace is copied and reading goes on behind it, so "{x{0}}"
    // still has its inner "{0}" filled. Inserted values are not searched for placeholders.
    if (index && *index >= 0 && *index < std::ssize(values)) {
      result += values[*index];
      pattern.remove_prefix(close + 1);
    } else {
      result += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return result;
}

std::string UrlEscape(std::string_view text) {
  constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string result;
  for (const char byte : text) {
    if (Plain.find(byte) != std::string_view::npos) {
      result += byte;
    } else {
      // The cast keeps bytes above 127 from being formatted as negative numbers. Each byte is
      // escaped by itself, so "é" gives "%C3%A9".
      result += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return result;
}

}  // namespace Crownspire::Strings
