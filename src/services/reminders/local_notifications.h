#pragma once

#include <map>
#include <string>

#include "base/date_time.h"

namespace Crownspire::Services {

struct NotificationContent {
  std::string Title;
  std::string Body;
  std::map<std::string, std::string> UserInfo;
};

/// Messages that the device shows later, while the game is not in front.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  /// `localTime` is what the device's wall clock will read.
  virtual void Schedule(DateTime localTime, NotificationContent content) = 0;
  virtual void CancelAllPending() = 0;
};

}  // namespace Crownspire::Services
