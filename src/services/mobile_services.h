#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/ads/ad_sdk.h"
#include "services/analytics/analytics_sdk.h"
#include "services/device/device.h"
#include "services/reminders/local_notifications.h"

namespace Crownspire::Services {

class AdDisplay;

/// Everything that a phone and its libraries would give the game. A port fills this with its own.
struct MobileServices {
  std::unique_ptr<AdSdk> Ads;
  std::unique_ptr<AnalyticsSdk> Analytics;
  std::unique_ptr<LocalNotifications> Notifications;
  std::unique_ptr<Device> ThisDevice;
};

struct ComputerOptions {
  std::string DataFolder;
  std::function<DateTime()> Clock;
  /// False keeps links and reminders off the desktop, for runs that nobody watches.
  bool UseDesktop = false;
};

/// Starts the stand-ins that serve on a computer.
MobileServices StartComputerServices(const ComputerOptions& options, std::unique_ptr<AdDisplay> adDisplay);

}  // namespace Crownspire::Services
