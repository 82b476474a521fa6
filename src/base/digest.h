#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Digests and encodings of byte strings, on OpenSSL.
namespace Crownspire::Digest {

std::string Sha256(std::string_view bytes);

/// A key of HMAC-SHA-256, prepared once for many signatures. Copies share it, and any thread may sign with it.
class HmacKey {
 public:
  explicit HmacKey(std::string_view key);
  std::string Sign(std::string_view bytes) const;

 private:
  struct Prepared;
  std::shared_ptr<const Prepared> prepared_;
};

/// Compares in a time that doesn't tell where the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);
/// Bytes fit for keys and ids.
std::string RandomBytes(std::size_t count);
/// Of version 4, in its 36-character form.
std::string RandomGuid();

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Crownspire::Digest
