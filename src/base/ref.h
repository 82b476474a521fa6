#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Crownspire {

/// Tells whether its owner is still there. One that was made without an owner never ends.
class Lifetime {
 public:
  Lifetime() = default;

  bool Ended() const { return alive_ && !*alive_; }

 private:
  friend class Tracked;
  std::shared_ptr<bool> alive_;
};

/// The base of whatever a `Ref` can point at, or a tween, routine or promise can end with.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const Lifetime& Life() const { return life_; }

 protected:
  Tracked() { life_.alive_ = std::make_shared<bool>(true); }
  ~Tracked() { EndLife(); }

  /// Makes every handle read as none, ahead of the destructor.
  void EndLife() { *life_.alive_ = false; }

 private:
  Lifetime life_;
};

[[noreturn]] void ThrowDeadReference();

/// A weak handle: it reads as none once its target is destroyed, and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target)
      : target_(target), life_(target != nullptr ? target->Life() : Lifetime()) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.Ended() ? nullptr : target_; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (target == nullptr) ThrowDeadReference();
    return target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Lifetime life_;
};

}  // namespace Crownspire
