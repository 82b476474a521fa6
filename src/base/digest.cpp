/*
 * Wraps OpenSSL for hashing, signing, comparing, random bytes and text encodings of byte strings.
 * Signing has two stages: the constructor of `HmacKey` keys a context once, and each signature
 * works on a duplicate, so the shared one stays unchanged. Ids are random bytes passed through the
 * hex encoder. Failed signing and random calls throw `std::runtime_error`, while Base64 that can't
 * be decoded gives none.
 */
#include "base/digest.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace Crownspire::Digest {
namespace {

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// OpenSSL writes in place and can't grow the string, so it must already have its full size.
unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(In(bytes), bytes.size(), Out(digest));
  return digest;
}

// Fetching the algorithm and hashing the key are most of the work of signing a short text, so they are done once.
struct HmacKey::Prepared {
  std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> Keyed{nullptr, EVP_MAC_CTX_free};
};

HmacKey::HmacKey(std::string_view key) {
  const std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr), EVP_MAC_free);
  auto prepared = std::make_shared<Prepared>();
  if (mac) prepared->Keyed.reset(EVP_MAC_CTX_new(mac.get()));
  // An array, not a literal, because the parameter takes a mutable `char*`; the size of 0 makes
  // OpenSSL measure the text.
  char digest[] = "SHA256";
  const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                   OSSL_PARAM_construct_end()};
  if (!prepared->Keyed || EVP_MAC_init(prepared->Keyed.get(), In(key), key.size(), parameters) != 1) {
    throw std::runtime_error("HMAC failed");
  }
  prepared_ = std::move(prepared);
}

std::string HmacKey::Sign(std::string_view bytes) const {
  // A copy of the keyed state, which signing changes.
  const std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> context(EVP_MAC_CTX_dup(prepared_->Keyed.get()),
                                                                          EVP_MAC_CTX_free);
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  std::size_t size = 0;
  if (!context || EVP_MAC_update(context.get(), In(bytes), bytes.size()) != 1 ||
      EVP_MAC_final(context.get(), Out(digest), &size, digest.size()) != 1 || size != digest.size()) {
    throw std::runtime_error("HMAC failed");
  }
  return digest;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // The sizes are compared first, because `CRYPTO_memcmp` reads `a.size()` bytes of both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("No random bytes to be had");
  return bytes;
}

std::string RandomGuid() {
  std::string bytes = RandomBytes(16);
  // The high half of byte 6 becomes the version and the top two bits of byte 8 the variant: 0xf7
  // turns into 0x47, and 0xff into 0xbf.
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
  std::string text = ToHex(bytes);
  // Each position counts the dashes already put in, so the order must stay ascending.
  for (const int dash : {8, 13, 18, 23}) text.insert(dash, "-");
  return text;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text(2 * bytes.size(), '\0');
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // A plain `char` may be negative, which would spoil the shift and the index.
    const auto byte = static_cast<unsigned char>(bytes[at]);
    text[2 * at] = Digits[byte >> 4];
    text[2 * at + 1] = Digits[byte & 15];
  }
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for each started group of three bytes, and one for the closing NUL that
  // OpenSSL writes: 4 bytes take 8 + 1, and the resize drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  // The decoder counts padding as zero bytes: "QQ==" gives 3 bytes, of which the resize below
  // keeps 1.
  if (EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) != std::ssize(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace Crownspire::Digest
