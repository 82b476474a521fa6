/*
 * Splits an http or https address by consuming a view of it from the front: scheme, then
 * authority, then target. The scheme goes first because the default port depends on it.
 * Authority() and Origin() join the parts again.
 */
#include "services/http/url.h"

#include <algorithm>
#include <charconv>

namespace Crownspire::Services {
namespace {

std::uint16_t DefaultPort(bool secure) {
  return secure ? 443 : 80;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Brackets let a host hold colons: "[::1]:8080" gives the host "::1" and the port 8080, while an
// opening bracket without its partner is refused.
bool ReadAuthority(std::string_view authority, Url& url) {
  const bool bracketed = TakePrefix(authority, "[");
  const auto hostEnd = std::min(authority.find(bracketed ? ']' : ':'), authority.size());
  url.Host = authority.substr(0, hostEnd);
  authority.remove_prefix(hostEnd);
  if (url.Host.empty() || url.Host.find('@') != std::string::npos || (bracketed && !TakePrefix(authority, "]"))) {
    return false;
  }
  if (authority.empty()) {
    url.Port = DefaultPort(url.Secure);
    return true;
  }
  if (!TakePrefix(authority, ":")) return false;
  const char* end = authority.data() + authority.size();
  const auto parsed = std::from_chars(authority.data(), end, url.Port);
  // An empty port, one above 65535 or one with trailing characters, as in "80a", fails here.
  return parsed.ec == std::errc() && parsed.ptr == end && url.Port != 0;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return std::nullopt;
  Url url;
  url.Secure = TakePrefix(text, "https://");
  if (!url.Secure && !TakePrefix(text, "http://")) return std::nullopt;
  text = text.substr(0, text.find('#'));
  const auto targetStart = std::min(text.find_first_of("/?"), text.size());
  if (!ReadAuthority(text.substr(0, targetStart), url)) return std::nullopt;
  url.Target = text.substr(targetStart);
  if (!url.Target.starts_with('/')) {
    url.Target.insert(url.Target.begin(), '/');
  }
  return url;
}

std::string Url::Authority() const {
  // A colon in the host means that parsing took brackets off, so they are put back.
  const std::string host = Host.find(':') == std::string::npos ? Host : '[' + Host + ']';
  return Port == DefaultPort(Secure) ? host : host + ':' + std::to_string(Port);
}

std::string Url::Origin() const {
  return (Secure ? "https://" : "http://") + Authority();
}

}  // namespace Crownspire::Services
