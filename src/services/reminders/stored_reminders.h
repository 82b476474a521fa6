#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "services/reminders/local_notifications.h"

namespace Crownspire::Services {

/// Keeps the reminders in a file, and shows those that fall due while the program still runs. It watches the
/// machine's clock on a thread of its own, because a paused game runs no frames.
class StoredReminders final : public LocalNotifications {
 public:
  struct Reminder {
    DateTime LocalTime;
    NotificationContent Content;
  };
  using Presenter = std::function<void(const NotificationContent&)>;

  /// Without a presenter, reminders are only stored.
  StoredReminders(std::string path, Presenter presenter,
                  std::chrono::milliseconds checkEvery = std::chrono::seconds(15));

  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  void Schedule(DateTime localTime, NotificationContent content) override;
  void CancelAllPending() override;

  std::vector<Reminder> Pending() const;

 private:
  void Load();
  void Store() const;
  void Watch(const std::stop_token& stop);
  void ShowDue();

  std::string path_;
  Presenter presenter_;
  std::chrono::milliseconds checkEvery_;
  bool initialized_ = false;
  mutable std::mutex mutex_;
  std::vector<Reminder> pending_;
  std::jthread watcher_;
};

}  // namespace Crownspire::Services
