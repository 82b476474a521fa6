#pragma once

#include <algorithm>
#include <string_view>

namespace Crownspire {

/// The first record of the list with exactly this `Name`, or none.
template <class List>
auto* FindByName(List& records, std::string_view name) {
  const auto found = std::ranges::find_if(records, [name](const auto& record) { return record.Name == name; });
  return found != records.end() ? &*found : nullptr;
}

}  // namespace Crownspire
