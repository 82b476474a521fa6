#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Crownspire::Services {

/// Runs calls in their order on a thread of its own. Each counts as a request under way until it has run.
class CallbackThread {
 public:
  void Post(std::function<void()> call);

 private:
  void Run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<std::function<void()>> calls_;
  std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace Crownspire::Services
