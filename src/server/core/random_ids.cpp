/*
 * Turns random bytes into ids and codes made of plain characters.
 */
#include "server/core/random_ids.h"

#include "base/digest.h"

namespace Crownspire::Server {

std::string RandomId() {
  return Digest::ToHex(Digest::RandomBytes(16));
}

std::string RandomCode(int length) {
  constexpr std::string_view Alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code = Digest::RandomBytes(length);
  // 256 is a multiple of the alphabet's 32 characters, so none is favoured; the cast keeps the
  // index from going negative.
  for (char& c : code) c = Alphabet[static_cast<unsigned char>(c) % Alphabet.size()];
  return code;
}

}  // namespace Crownspire::Server
