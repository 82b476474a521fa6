/*
 * Seals text with AES-256-GCM through OpenSSL's EVP calls. Encrypt draws a fresh nonce and returns
 * nonce, tag and body joined, 12 + 16 + n bytes, and Decrypt cuts the message at the same offsets.
 * Both go through Run, where the direction decides when the tag is handled.
 */
#include "engine/prefs/cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "base/digest.h"

namespace Crownspire::Cipher {
namespace {

constexpr int NonceSize = 12;
constexpr int TagSize = 16;

// The values are what EVP_CipherInit_ex takes as its last argument: 1 encrypts, 0 decrypts.
enum Direction { Decrypting = 0, Encrypting = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

/// Encrypting fills the tag in; decrypting checks it.
std::optional<std::string> Run(Direction direction, std::string_view key, std::string_view nonce,
                               std::string_view input, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* context = owner.get();
  // OpenSSL is given no key length and reads 32 bytes from the pointer, so another size must stop
  // here.
  if (context == nullptr || key.size() != KeySize) return std::nullopt;

  std::string output(input.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  // The order matters: the expected tag must be set before the final call, which checks it, and a
  // new tag can be fetched only after that call.
  const bool succeeded =
      EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), direction) == 1 &&
      EVP_CipherUpdate(context, out, &written, Bytes(input), static_cast<int>(input.size())) == 1 &&
      (direction == Encrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1) &&
      EVP_CipherFinal_ex(context, out + written, &written) == 1 &&
      (direction == Decrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
  if (!succeeded) return std::nullopt;
  return output;
}

}  // namespace

std::string Encrypt(std::string_view key, std::string_view plain) {
  const std::string nonce = Digest::RandomBytes(NonceSize);
  std::string tag(TagSize, '\0');
  const std::optional<std::string> body = Run(Encrypting, key, nonce, plain, tag);
  if (!body) throw std::runtime_error("Encryption failed");
  return nonce + tag + *body;
}

std::optional<std::string> Decrypt(std::string_view key, std::string_view message) {
  // Exactly 28 bytes is a valid length, for an empty text.
  if (message.size() < NonceSize + TagSize) return std::nullopt;
  std::string tag(message.substr(NonceSize, TagSize));
  return Run(Decrypting, key, message.substr(0, NonceSize), message.substr(NonceSize + TagSize), tag);
}

}  // namespace Crownspire::Cipher
