#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Utils {

/// The bus between managers and screens. Most code needs only `ListenWhileActive` and `TriggerEvent` below.
///
/// An event goes at once to the listeners of its exact type, in their order, as they stood when it was triggered. A
/// listener is a receiver and one of its methods, which takes the event or nothing; it is registered at most once, and
/// a destroyed receiver hears nothing. An exception from a listener ends the dispatch and reaches the raiser.
class EventManager final : public PersistentSingleton<EventManager> {
 public:
  template <class Event, class Receiver, class Method>
  void AddListener(Receiver* receiver, Method method) {
    Add(KindOf<Event>(), MakeListener<Event>(receiver, method, false));
  }
  template <class Event, class Receiver, class Method>
  void AddListenerOnce(Receiver* receiver, Method method) {
    Add(KindOf<Event>(), MakeListener<Event>(receiver, method, true));
  }
  template <class Event, class Method>
  void RemoveListener(const Tracked* receiver, Method method) {
    Remove(KindOf<Event>(), IdentityOf(receiver, method));
  }
  template <class Event, class Method>
  bool HasListener(const Tracked* receiver, Method method) const {
    return Has(KindOf<Event>(), IdentityOf(receiver, method));
  }

  template <class Event>
  void TriggerEvent(const Event& event) {
    Trigger(KindOf<Event>(), &event);
  }

  /// Silences every listener. Each still counts as registered, and can't be added again until it has been removed.
  void RemoveAll();

 private:
  struct Identity {
    const Tracked* Receiver;
    std::array<std::byte, 2 * sizeof(void*)> Method;

    bool operator==(const Identity&) const = default;
  };

  struct Listener {
    Identity Id;
    Lifetime Life;
    std::function<void(const void* event)> Call;
    bool Once;
    bool Silenced = false;
  };

  /// Replaced on every change and never edited, so that listeners may subscribe and unsubscribe during a dispatch.
  using Chain = std::shared_ptr<const std::vector<Listener>>;

  static std::size_t NewKind();
  template <class Event>
  static std::size_t KindOf() {
    static const std::size_t Kind = NewKind();
    return Kind;
  }

  template <class Method>
  static Identity IdentityOf(const Tracked* receiver, Method method) {
    static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(Identity::Method));
    Identity identity{receiver, {}};
    std::memcpy(identity.Method.data(), &method, sizeof(Method));
    return identity;
  }

  template <class Event, class Receiver, class Method>
  static Listener MakeListener(Receiver* receiver, Method method, bool once) {
    const auto call = [receiver, method]([[maybe_unused]] const void* event) {
      if constexpr (std::is_invocable_v<Method, Receiver*>) {
        (receiver->*method)();
      } else {
        (receiver->*method)(*static_cast<const Event*>(event));
      }
    };
    return {IdentityOf(receiver, method), receiver->Life(), call, once};
  }

  /// The bus stays reachable while the game quits.
  void OnQuit() override { RemoveAll(); }

  void Add(std::size_t kind, Listener listener);
  void Remove(std::size_t kind, const Identity& identity);
  bool Has(std::size_t kind, const Identity& identity) const;
  void Trigger(std::size_t kind, const void* event);
  void Edit(std::size_t kind, const std::function<void(std::vector<Listener>&)>& change);

  std::vector<Chain> chains_;
};

template <class Event>
void TriggerEvent(const Event& event) {
  if (const Ref<EventManager> bus = EventManager::Instance()) bus->TriggerEvent(event);
}

/// Subscribes a component until it next goes inactive. Call it in `OnEnable`:
///
///     Utils::ListenWhileActive(this, &Panel::OnCoinsChanged);
///     Utils::ListenWhileActive<Events::GemsChanged>(this, &Panel::Refresh);  // a method without arguments
template <class Event, class Receiver, class Method>
void ListenWhileActive(Receiver* receiver, Method method) {
  const Ref<EventManager> bus = EventManager::Instance();
  bus->AddListener<Event>(receiver, method);
  receiver->WhenDisabled([bus, receiver, method] {
    if (bus) bus->RemoveListener<Event>(receiver, method);
  });
}

template <class Receiver, class Owner, class Event>
void ListenWhileActive(Receiver* receiver, void (Owner::*method)(const Event&)) {
  ListenWhileActive<Event, Receiver, decltype(method)>(receiver, method);
}

}  // namespace Crownspire::Utils
