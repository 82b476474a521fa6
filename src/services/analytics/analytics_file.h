/*
 * Declares the analytics sink that writes to a local file, where the event methods share one path
 * through Record to Append.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "base/date_time.h"
#include "base/json.h"
#include "services/analytics/analytics_sdk.h"

namespace Crownspire::Services {

/// Keeps analytics on this machine, as one line of JSON each. A full file loses its older half.
class AnalyticsFile final : public AnalyticsSdk {
 public:
  // The size limit also bounds a single line: one longer than half of it is dropped. The default
  // is 1 << 20 = 1048576 bytes.
  AnalyticsFile(std::string path, std::function<DateTime()> clock, std::size_t maxBytes = 1 << 20);

  void Initialize() override { initialized_ = true; }
  void DesignEvent(const std::string& name, std::optional<float> value) override;
  void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                     const std::string& itemId) override;
  void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                        std::optional<int> score) override;
  void ErrorEvent(ErrorSeverity severity, const std::string& message) override;

 private:
  void Record(Json event);
  void Append(const std::string& line) const;

  std::string path_;
  std::function<DateTime()> clock_;
  std::size_t maxBytes_;
  bool initialized_ = false;
  // Set by a failed write, so that a lasting failure doesn't fill the log.
  bool failing_ = false;
};

}  // namespace Crownspire::Services
