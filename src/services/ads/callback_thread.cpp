/*
 * Queues calls under a lock and lets one worker take them off, oldest first, running each outside
 * the lock so that it may post more itself.
 */
#include "services/ads/callback_thread.h"

#include <memory>

#include "base/log.h"
#include "services/http/requests_under_way.h"

namespace Crownspire::Services {

void CallbackThread::Post(std::function<void()> call) {
  const std::scoped_lock lock(mutex_);
  calls_.emplace_back([call = std::move(call), underWay = std::make_shared<RequestUnderWay>()] { call(); });
  posted_.notify_one();
}

void CallbackThread::Run(const std::stop_token& stop) {
  while (true) {
    std::unique_lock lock(mutex_);
    // After a stop the wait returns whether calls remain, so the queue is drained before the loop
    // ends.
    if (!posted_.wait(lock, stop, [this] { return !calls_.empty(); })) return;
    const std::function<void()> call = std::move(calls_.front());
    calls_.pop_front();
    lock.unlock();
    Log::Guarded("an ad callback", call);
  }
}

}  // namespace Crownspire::Services
