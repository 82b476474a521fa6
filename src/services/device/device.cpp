/*
 * Computes MD5 through OpenSSL and returns the 16 raw bytes, not hex text; it throws when OpenSSL
 * refuses the algorithm.
 */
#include "services/device/device.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Crownspire::Services {

std::string Md5(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  return {digest, digest + size};
}

}  // namespace Crownspire::Services
