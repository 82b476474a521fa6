/*
 * Turns the size option's text into two checked side lengths, or throws the line the user gets to
 * read.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/numbers.h"
#include "base/text.h"

namespace Crownspire {

std::pair<int, int> ParseSize(std::string_view text) {
  constexpr int MinSide = 90;
  constexpr int MaxSide = 8192;
  const std::vector<std::string> sides = Strings::Split(text, 'x');
  const auto side = [&](int index) {
    // Any count but two, or a side that is no number, becomes 0, which the range check then
    // refuses.
    const std::int64_t pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < MinSide || pixels > MaxSide) {
      throw std::invalid_argument(
          fmt::format("--size wants WxH, such as 540x960, each from {} to {}", MinSide, MaxSide));
    }
    return static_cast<int>(pixels);
  };
  return {side(0), side(1)};
}

}  // namespace Crownspire
