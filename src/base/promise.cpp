/*
 * Carries results along chains of promises: settling stores a value or an error once and calls the
 * waiters, which settle the next promise in turn. `Then`, `Catch` and `Finally` share `Chain`,
 * which hands the owner down, skips steps whose owner has ended and turns a standard exception
 * into a rejection. Nothing is locked, so a promise must stay on one thread.
 */
#include "base/promise.h"

#include <utility>

#include "base/log.h"

namespace Crownspire {

void PromiseState::Settle(std::any value, std::exception_ptr error) {
  if (!pending_) return;
  // Cleared before the waiters run, so that a handler which chains onto this promise is called at
  // once and a second settling is ignored.
  pending_ = false;
  value_ = std::move(value);
  error_ = std::move(error);
  // A handler may drop the last handle of this promise, so the waiters read a copy.
  const auto waiters = std::exchange(waiters_, {});
  const PromiseState settled = *this;
  for (const auto& waiter : waiters) waiter(settled);
}

void PromiseState::Forward(const Pointer& next) {
  WhenSettled([next](const PromiseState& settled) { next->Settle(settled.value_, settled.error_); });
}

PromiseState::Pointer PromiseState::Then(Step onValue) {
  return Chain([onValue = std::move(onValue)](const PromiseState& settled, const Pointer& next) {
    if (settled.error_) {
      next->Settle({}, settled.error_);
    } else {
      onValue(settled, next);
    }
  });
}

PromiseState::Pointer PromiseState::Catch(std::function<void(const std::exception&)> onError) {
  return Chain([onError = std::move(onError)](const PromiseState& settled, const Pointer& next) {
    try {
      if (settled.error_) std::rethrow_exception(settled.error_);
    } catch (const std::exception& error) {
      onError(error);
    }
    // Passes the error on even though it was handled. If `onError` throws, this line is skipped
    // and `Chain` rejects with the new exception.
    next->Settle(settled.value_, settled.error_);
  });
}

PromiseState::Pointer PromiseState::Finally(std::function<void()> onEither) {
  return Chain([onEither = std::move(onEither)](const PromiseState& settled, const Pointer& next) {
    onEither();
    next->Settle(settled.value_, settled.error_);
  });
}

PromiseState::Pointer PromiseState::While(Lifetime owner) {
  auto next = std::make_shared<PromiseState>();
  // Replaces the former owner for all that is chained from here.
  next->owner_ = std::move(owner);
  Forward(next);
  return next;
}

PromiseState::Pointer PromiseState::Chain(Step step) {
  auto next = std::make_shared<PromiseState>();
  next->owner_ = owner_;
  WhenSettled([step = std::move(step), next](const PromiseState& settled) {
    // `next` stays pending, so later steps, `Finally` included, don't run either.
    if (settled.owner_.Ended()) return;
    try {
      step(settled, next);
    } catch (const std::exception& error) {
      // A mistake in the code must not pass for a failed request.
      if (dynamic_cast<const std::logic_error*>(&error) != nullptr)
        Log::Error("Exception in a promise handler: {}", error.what());
      next->Settle({}, std::current_exception());
    }
  });
  return next;
}

void PromiseState::WhenSettled(std::function<void(const PromiseState&)> waiter) {
  if (pending_) {
    waiters_.push_back(std::move(waiter));
  } else {
    waiter(PromiseState(*this));
  }
}

}  // namespace Crownspire
