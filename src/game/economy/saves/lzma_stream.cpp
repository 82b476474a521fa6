/*
 * Turns bytes into an LZMA stream and back with liblzma's raw coder, which knows nothing of the
 * header, so the header is written and read by hand. `Pack` puts the properties and the length in
 * front of the coded data. `Unpack` checks the length, takes the coder's settings from the first
 * byte and decodes the rest. Both build their options with `OptionsFor`, and failures leave
 * through `Require` as exceptions.
 */
#include "game/economy/saves/lzma_stream.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace Crownspire::Saves::LzmaStream {
namespace {

// The explicit 5 is needed because the text contains zero bytes, at the first of which a plain
// literal would end. The first byte must agree with `lc`, `lp` and `pb` in `OptionsFor`, or
// `Unpack` would decode with other settings than `Pack` used.
constexpr std::string_view Properties("\x5D\x00\x00\x40\x00", 5);
constexpr std::size_t LengthSize = 8;
constexpr std::size_t HeaderSize = Properties.size() + LengthSize;

void Require(bool sound, const char* problem) {
  if (!sound) throw std::runtime_error(problem);
}

/// No match reaches farther back than the data is long, so a dictionary of that size serves for any declared one.
lzma_options_lzma OptionsFor(std::size_t length) {
  lzma_options_lzma options{};
  options.dict_size = std::clamp<std::size_t>(length, LZMA_DICT_SIZE_MIN, MaxLength);
  options.lc = 3;
  options.lp = 0;
  options.pb = 2;
  options.mode = LZMA_MODE_NORMAL;
  options.nice_len = 32;
  options.mf = LZMA_MF_BT4;
  return options;
}

std::array<lzma_filter, 2> Filters(lzma_options_lzma& options) {
  // The second entry ends the list for liblzma. The first only points to the options, so they must
  // outlive the call.
  return {{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
}

const std::uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

std::string Pack(std::string_view bytes) {
  std::string stream(Properties);
  for (std::size_t index = 0; index < LengthSize; ++index) {
    // Lowest byte first: a length of 300 is stored as 44, 1 and six zeros.
    stream.push_back(static_cast<char>(std::uint64_t{bytes.size()} >> (8 * index)));
  }

  lzma_options_lzma options = OptionsFor(bytes.size());
  std::size_t written = HeaderSize;
  // The encoder can't enlarge its output, so there is spare room for data that doesn't shrink:
  // 1000 bytes get 13 + 1500 + 128 = 1641. The unused end is cut off afterwards.
  stream.resize(HeaderSize + bytes.size() * 3 / 2 + 128);
  const lzma_ret result =
      lzma_raw_buffer_encode(Filters(options).data(), nullptr, Bytes(bytes), bytes.size(),
                             reinterpret_cast<std::uint8_t*>(stream.data()), &written, stream.size());
  Require(result == LZMA_OK, "The save can't be compressed");
  stream.resize(written);
  return stream;
}

std::string Unpack(std::string_view stream) {
  Require(stream.size() >= HeaderSize, "The LZMA stream has no header");
  std::uint64_t length = 0;
  for (std::size_t index = 0; index < LengthSize; ++index) {
    length |= std::uint64_t{Bytes(stream)[Properties.size() + index]} << (8 * index);
  }
  // This has to precede the allocation of `bytes`, so that a damaged length can't demand a huge
  // buffer.
  Require(length <= MaxLength, "The LZMA stream declares too many bytes");

  lzma_options_lzma options = OptionsFor(length);
  const unsigned properties = Bytes(stream)[0];
  // The byte is (pb * 5 + lp) * 9 + lc. For 0x5D, which is 93, that gives lc 3, lp 0 and pb 2.
  options.lc = properties % 9;
  options.lp = properties / 9 % 5;
  options.pb = properties / 45;
  // Some encoders write an end marker although the length is known.
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  lzma_set_ext_size(options, length);

  std::string bytes(length, '\0');
  std::size_t read = HeaderSize;
  std::size_t written = 0;
  const lzma_ret result = lzma_raw_buffer_decode(Filters(options).data(), nullptr, Bytes(stream), &read, stream.size(),
                                                 reinterpret_cast<std::uint8_t*>(bytes.data()), &written, length);
  Require(result == LZMA_OK && written == length, "The LZMA stream is damaged");
  return bytes;
}

}  // namespace Crownspire::Saves::LzmaStream
