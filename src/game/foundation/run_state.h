#pragma once

#include <memory>

#include "engine/core/runtime.h"

namespace Crownspire::Utils {

/// The one `T` of this run of the game: made on first use, and dropped when the runtime ends. Use it in place of a
/// static variable, so that a second run in the same process starts clean.
template <class T>
T& RunState() {
  static std::unique_ptr<T> state;
  if (!state) {
    state = std::make_unique<T>();
    Runtime::AtShutdown([] { state.reset(); });
  }
  return *state;
}

}  // namespace Crownspire::Utils
