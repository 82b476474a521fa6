#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace Crownspire {

/// Another 64 bits of noise with each call. It leaves the game's seeded generator alone.
std::uint64_t NextObscuringMask();

/// A number or flag that is used like a plain one, but that a search of the game's memory doesn't find.
template <class T>
class Obscured {
 public:
  Obscured(T value = {}) : mask_(NextObscuringMask()), bits_(std::bit_cast<std::uint64_t>(Wide{value}) ^ mask_) {}

  operator T() const { return static_cast<T>(std::bit_cast<Wide>(bits_ ^ mask_)); }
  Obscured& operator+=(T amount) { return *this = *this + amount; }

 private:
  using Wide = std::conditional_t<std::is_floating_point_v<T>, double, std::int64_t>;

  std::uint64_t mask_;
  std::uint64_t bits_;
};

}  // namespace Crownspire
