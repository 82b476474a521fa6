/*
 * Puts together the services for a computer and gives three of them a path of their own in the
 * data folder.
 */
#include "services/mobile_services.h"

#include "services/ads/placeholder_ad_sdk.h"
#include "services/analytics/analytics_file.h"
#include "services/device/computer.h"
#include "services/device/desktop.h"
#include "services/reminders/stored_reminders.h"

namespace Crownspire::Services {

MobileServices StartComputerServices(const ComputerOptions& options, std::unique_ptr<AdDisplay> adDisplay) {
  const std::string& folder = options.DataFolder;
  // A null presenter also keeps StoredReminders from starting its watcher thread, so reminders are
  // then only kept in the file.
  const auto presenter = options.UseDesktop ? Desktop::ShowNotification : nullptr;
  const auto opener = options.UseDesktop ? Desktop::OpenLink : nullptr;
  return {std::make_unique<PlaceholderAdSdk>(std::move(adDisplay)),
          std::make_unique<AnalyticsFile>(folder + "/analytics.jsonl", options.Clock),
          std::make_unique<StoredReminders>(folder + "/reminders.json", presenter),
          std::make_unique<Computer>(folder + "/device-id", opener)};
}

}  // namespace Crownspire::Services
