#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The classic LZMA stream: five property bytes, the length in eight, and the data with no end marker.
namespace Crownspire::Saves::LzmaStream {

/// The most that a stream may claim to hold. A full save is under a hundredth of this.
inline constexpr std::size_t MaxLength = 4 << 20;

std::string Pack(std::string_view bytes);
/// Throws `std::runtime_error` when the stream is damaged or too long.
std::string Unpack(std::string_view stream);

}  // namespace Crownspire::Saves::LzmaStream
