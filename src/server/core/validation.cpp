/*
 * Checks single values against limits and throws a `BadRequest` refusal at the first rule broken;
 * a check that returns has passed. Free text is decoded and measured in characters, while keys are
 * measured in bytes, which is the same for the ASCII they may hold.
 */
#include "server/core/validation.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "base/unseen_text.h"
#include "protocol/limits.h"
#include "server/core/refusal.h"
#include "server/core/unicode_text.h"

namespace Crownspire::Server {
namespace {

// A tab passes. The two last values are Unicode's line and paragraph separators, which would break
// the line though they lie far outside the control ranges.
bool IsControl(char32_t c) {
  return (c < U' ' && c != U'\t') || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029;
}

bool IsKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == ' ';
}

// An empty key passes, and so do spaces, hyphens and underscores, which the message leaves out.
void CheckKey(std::string_view what, std::string_view key, int longest) {
  if (std::ssize(key) > longest || !std::ranges::all_of(key, IsKeyCharacter)) {
    throw Refusal(ErrorCode::BadRequest, fmt::format("{} must be up to {} letters and digits", what, longest));
  }
}

}  // namespace

// Both ends are allowed.
void CheckRange(std::string_view what, std::int64_t value, std::int64_t least, std::int64_t most) {
  if (value < least || value > most) {
    throw Refusal(ErrorCode::BadRequest, fmt::format("{} must be from {} to {}", what, least, most));
  }
}

void CheckText(std::string_view what, std::string_view text, int shortest, int longest) {
  // Decoded first so that a Cyrillic letter, two bytes in UTF-8, counts as one.
  const std::u32string characters = Strings::Decode(text);
  if (std::ssize(characters) < shortest || std::ssize(characters) > longest) {
    throw Refusal(ErrorCode::BadRequest, fmt::format("{} must have {} to {} characters", what, shortest, longest));
  }
  if (std::ranges::any_of(characters, IsControl)) {
    throw Refusal(ErrorCode::BadRequest, fmt::format("{} must be one line of plain text", what));
  }
}

void CheckShowsSomething(std::string_view what, std::string_view name) {
  if (Strings::ShowsNothing(name)) {
    throw Refusal(ErrorCode::BadRequest, fmt::format("{} must show at least one letter or sign", what));
  }
}

// A name may be empty here, or show nothing; a caller that needs a visible one also calls
// `CheckShowsSomething`.
void CheckPlayerCard(std::string_view displayName, std::string_view avatar, std::string_view location) {
  CheckText("The name", displayName, 0, Protocol::MaxDisplayNameLength);
  CheckKey("The avatar", avatar, Protocol::MaxAvatarLength);
  CheckKey("The location", location, Protocol::MaxLocationLength);
}

}  // namespace Crownspire::Server
