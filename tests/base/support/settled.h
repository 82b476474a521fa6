#pragma once

#include <exception>
#include <optional>
#include <type_traits>

#include "base/promise.h"

namespace Crownspire {

/// The value of a promise that has settled. Its error is thrown.
template <class T>
T SettledValue(const Promise<T>& promise) {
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
