#pragma once

#include <exception>

#include "base/promise.h"

namespace Crownspire::Cloud::TaskUtils {

/// Starts work that returns a promise and reports how it ended. A failure to start is reported like any other, at once.
template <class Start, class OnSuccess, class OnError>
void AsyncToCallbacks(Start start, OnSuccess onSuccess, OnError onError) {
  Promise<>::Resolved().Then(start).Then(onSuccess).Catch(onError);
}

/// Settles as `promise` does, or after a failure as the promise that `recover` makes of the error. To pass the error
/// on, `recover` rethrows it.
template <class T, class Recovery>
Promise<T> OrElse(const Promise<T>& promise, Recovery recover) {
  const Promise<T> result;
  promise.Then([result](const auto&... value) { result.Resolve(value...); });
  promise.Catch([result, recover](const std::exception& error) {
    try {
      recover(error).Forward(result);
    } catch (const std::exception&) {
      result.Reject(std::current_exception());
    }
  });
  return result;
}

}  // namespace Crownspire::Cloud::TaskUtils
