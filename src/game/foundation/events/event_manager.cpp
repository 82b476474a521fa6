/*
 * Keeps one list of listeners per event type, at the index that NewKind hands out when the type is
 * first used. Add, Remove and RemoveAll change a list through Edit, which copies it, drops ended
 * receivers, applies the change and puts the copy in place. Trigger walks the list that it found
 * at the start, so changes made by listeners count from the next event on.
 */
#include "game/foundation/events/event_manager.h"

#include <algorithm>

namespace Crownspire::Utils {

std::size_t EventManager::NewKind() {
  static std::size_t kinds = 0;
  return kinds++;
}

void EventManager::RemoveAll() {
  for (std::size_t kind = 0; kind < chains_.size(); ++kind) {
    Edit(kind, [](std::vector<Listener>& listeners) {
      for (Listener& listener : listeners) listener.Silenced = true;
    });
  }
}

void EventManager::Add(std::size_t kind, Listener listener) {
  if (Has(kind, listener.Id)) return;
  Edit(kind, [&](std::vector<Listener>& listeners) { listeners.push_back(std::move(listener)); });
}

void EventManager::Remove(std::size_t kind, const Identity& identity) {
  Edit(kind, [&](std::vector<Listener>& listeners) {
    std::erase_if(listeners, [&](const Listener& listener) { return listener.Id == identity; });
  });
}

bool EventManager::Has(std::size_t kind, const Identity& identity) const {
  // A new receiver may have the address of a dead one.
  const auto matches = [&](const Listener& listener) { return listener.Id == identity && !listener.Life.Ended(); };
  return kind < chains_.size() && chains_[kind] && std::ranges::any_of(*chains_[kind], matches);
}

void EventManager::Trigger(std::size_t kind, const void* event) {
  if (kind >= chains_.size() || !chains_[kind]) return;
  // This copy of the pointer keeps the list alive when a listener's own change replaces it in the
  // middle of the loop.
  const Chain chain = chains_[kind];
  for (const Listener& listener : *chain) {
    if (listener.Silenced || listener.Life.Ended()) continue;
    // Removed before the call, so that a listener that raises the same event again is not called a
    // second time by the inner dispatch.
    if (listener.Once) Remove(kind, listener.Id);
    listener.Call(event);
  }
}

void EventManager::Edit(std::size_t kind, const std::function<void(std::vector<Listener>&)>& change) {
  // Kinds may arrive out of order: kind 5 on a table of 3 grows it to 6, and the gaps stay null
  // until used.
  if (kind >= chains_.size()) chains_.resize(kind + 1);
  std::vector<Listener> listeners = chains_[kind] ? *chains_[kind] : std::vector<Listener>();
  std::erase_if(listeners, [](const Listener& listener) { return listener.Life.Ended(); });
  change(listeners);
  chains_[kind] = std::make_shared<const std::vector<Listener>>(std::move(listeners));
}

}  // namespace Crownspire::Utils
