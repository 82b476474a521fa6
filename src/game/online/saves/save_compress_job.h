#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "game/economy/saves/save_data.h"

namespace Crownspire::Utils {

/// Turns a snapshot of the save into its cloud text, on a thread of its own. Destroying it waits for the thread.
class SaveCompressJob {
 public:
  explicit SaveCompressJob(Saves::OnlineSaveData saveData);

  bool IsDone() const { return done_; }
  /// Read it once the job is done. Empty after a failure, which has been logged.
  const std::string& SaveString() const { return saveString_; }

 private:
  std::string saveString_;
  std::atomic<bool> done_ = false;
  std::jthread thread_;
};

}  // namespace Crownspire::Utils
