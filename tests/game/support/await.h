#pragma once

#include <exception>
#include <optional>

#include "base/promise.h"
#include "drive/player.h"

namespace Crownspire {

/// Plays until the promise has settled. Gives its value, or throws its error.
template <class T>
T Await(Drive::Player& player, const Promise<T>& promise) {
  player.WaitUntil("a promise", [&] { return !promise.IsPending(); });
  std::exception_ptr error;
  promise.Catch([&](const std::exception&) { error = std::current_exception(); });
  if (error) std::rethrow_exception(error);
  if constexpr (!std::is_void_v<T>) {
    std::optional<T> value;
    promise.Then([&](const T& result) { value.emplace(result); });
    return *value;
  }
}

}  // namespace Crownspire
