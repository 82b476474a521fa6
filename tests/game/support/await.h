#pragma once

#include "base/support/settled.h"
#include "drive/player.h"

namespace Crownspire {

/// Plays until the promise has settled. Gives its value, or throws its error.
template <class T>
T Await(Drive::Player& player, const Promise<T>& promise) {
  player.WaitUntil("a promise", [&] { return !promise.IsPending(); });
  return SettledValue(promise);
}

}  // namespace Crownspire
