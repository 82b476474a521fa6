#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "base/ref.h"

namespace Crownspire {

/// What all promises share, whatever their value's type.
class PromiseState {
 public:
  using Pointer = std::shared_ptr<PromiseState>;
  using Step = std::function<void(const PromiseState& settled, const Pointer& next)>;

  bool IsPending() const { return pending_; }
  const std::any& Value() const { return value_; }
  const std::exception_ptr& Error() const { return error_; }

  void Settle(std::any value, std::exception_ptr error);
  /// Settles `next` as this one settles.
  void Forward(const Pointer& next);

  Pointer Then(Step onValue);
  Pointer Catch(std::function<void(const std::exception&)> onError);
  Pointer Finally(std::function<void()> onEither);
  Pointer While(Lifetime owner);

 private:
  Pointer Chain(Step step);
  void WhenSettled(std::function<void(const PromiseState&)> waiter);

  bool pending_ = true;
  std::any value_;
  std::exception_ptr error_;
  Lifetime owner_;
  std::vector<std::function<void(const PromiseState&)>> waiters_;
};

/// A result that comes later, on the main thread. Copies share one result; only the first settling counts.
///
///     Load().While(this).Then([this](const Rows& rows) { Show(rows); }).Catch([this](const std::exception&) { ... });
///
/// Handlers of a settled promise run at once. An exception from a handler rejects the promise that it returned.
template <class T = void>
class Promise {
 public:
  Promise() : state_(std::make_shared<PromiseState>()) {}

  template <class... Value>
  static Promise Resolved(Value&&... value) {
    Promise promise;
    promise.Resolve(std::forward<Value>(value)...);
    return promise;
  }

  template <class Error>
  static Promise Rejected(Error error) {
    Promise promise;
    promise.Reject(std::move(error));
    return promise;
  }

  bool IsPending() const { return state_->IsPending(); }

  void Resolve() const requires std::is_void_v<T> { state_->Settle({}, nullptr); }
  template <class Value = T>
  void Resolve(Value&& value) const {
    state_->Settle(std::make_any<T>(std::forward<Value>(value)), nullptr);
  }

  /// Inside a `Catch` handler, `std::current_exception()` is the error with its exact type.
  void Reject(std::exception_ptr error) const { state_->Settle({}, std::move(error)); }
  template <class Error>
  requires(std::is_base_of_v<std::exception, Error> &&
           !std::is_same_v<Error, std::exception>) void Reject(Error error) const {
    Reject(std::make_exception_ptr(std::move(error)));
  }

  /// Settles `other` as this one settles.
  void Forward(const Promise& other) const { state_->Forward(other.state_); }

  /// Handlers chained after this call are dropped once the owner is gone.
  Promise While(const Tracked* owner) const { return Promise(state_->While(owner->Life())); }

  /// Runs on success. The handler may return nothing, a value or another promise.
  template <class Handler>
  auto Then(Handler handler) const {
    using Result = decltype(Call(handler, *state_));
    auto next = state_->Then([handler](const PromiseState& settled, const PromiseState::Pointer& result) mutable {
      if constexpr (std::is_void_v<Result>) {
        Call(handler, settled);
        result->Settle({}, nullptr);
      } else if constexpr (IsPromise<Result>) {
        Call(handler, settled).state_->Forward(result);
      } else {
        result->Settle(Call(handler, settled), nullptr);
      }
    });
    return std::conditional_t<IsPromise<Result>, Result, Promise<Result>>(std::move(next));
  }

  /// Runs on failure. The promise that it returns fails with the same error.
  Promise Catch(std::function<void(const std::exception&)> handler) const {
    return Promise(state_->Catch(std::move(handler)));
  }

  Promise Finally(std::function<void()> handler) const { return Promise(state_->Finally(std::move(handler))); }

 private:
  template <class>
  friend class Promise;

  template <class Type>
  static constexpr bool IsPromise = requires(Type* promise) {
    promise->IsPending();
  };

  explicit Promise(PromiseState::Pointer state) : state_(std::move(state)) {}

  template <class Handler>
  static auto Call(Handler& handler, [[maybe_unused]] const PromiseState& settled) {
    if constexpr (std::is_void_v<T>) {
      return handler();
    } else {
      return handler(std::any_cast<const T&>(settled.Value()));
    }
  }

  PromiseState::Pointer state_;
};

}  // namespace Crownspire
