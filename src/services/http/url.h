#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Crownspire::Services {

/// An http or https address, taken apart.
struct Url {
  bool Secure = false;
  std::string Host;
  std::uint16_t Port = 0;
  /// The path and the query, never empty.
  std::string Target;

  /// Gives nothing for another scheme, a user name, a bad port, or a blank or control character.
  static std::optional<Url> Parse(std::string_view text);

  /// The host, and the port unless it is the scheme's own, as the Host header wants them.
  std::string Authority() const;
  /// The address without its target: "http://127.0.0.1:7350".
  std::string Origin() const;
};

}  // namespace Crownspire::Services
