#pragma once

#include <functional>
#include <vector>

#include "base/ref.h"

namespace Crownspire {

/// A list of handlers, each of which ends with its owner.
template <class... Args>
class Signal {
 public:
  /// A null owner connects for as long as the signal lives.
  void Connect(const Tracked* owner, std::function<void(Args...)> handler) {
    std::erase_if(slots_, [](const Slot& slot) { return slot.Life.Ended(); });
    slots_.push_back({owner, owner != nullptr ? owner->Life() : Lifetime(), std::move(handler)});
  }

  void Disconnect(const Tracked* owner) {
    std::erase_if(slots_, [owner](const Slot& slot) { return slot.Owner == owner; });
  }

  bool IsEmpty() const { return slots_.empty(); }

  /// Calls the handlers that were connected when the call began, in their order.
  void Emit(Args... args) const {
    for (const Slot& slot : std::vector<Slot>(slots_)) {
      if (!slot.Life.Ended()) slot.Handler(args...);
    }
  }

 private:
  struct Slot {
    const Tracked* Owner;
    Lifetime Life;
    std::function<void(Args...)> Handler;
  };

  std::vector<Slot> slots_;
};

}  // namespace Crownspire
