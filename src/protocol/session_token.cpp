/*
 * Takes the subject and expiry out of a token and joins them again with a dot, leaving the
 * signature unread.
 */
#include "protocol/session_token.h"

#include <charconv>

namespace Crownspire::Protocol {

std::optional<TokenClaims> TokenClaims::Read(std::string_view token) {
  const auto first = token.find('.');
  const auto last = token.rfind('.');
  if (first == 0 || first == last || token.find_first_not_of("0123456789abcdef-.") != std::string_view::npos) {
    return std::nullopt;
  }
  TokenClaims claims{std::string(token.substr(0, first))};
  const char* end = token.data() + last;
  const auto parsed = std::from_chars(token.data() + first + 1, end, claims.ExpiresAt);
  // Parsing must stop exactly at the last dot, so an empty expiry or a third dot fails here.
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return claims;
}

std::string TokenClaims::Text() const {
  return Subject + '.' + std::to_string(ExpiresAt);
}

}  // namespace Crownspire::Protocol
