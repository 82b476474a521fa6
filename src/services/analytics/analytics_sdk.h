#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Crownspire::Services {

enum class ResourceFlow { Undefined, Source, Sink };
enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };

/// What the game needs of an analytics library. Nothing here fails, and events before `Initialize` are dropped.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  virtual void Initialize() = 0;
  virtual void DesignEvent(const std::string& name, std::optional<float> value) = 0;
  virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                             const std::string& itemId) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                                std::optional<int> score) = 0;
  virtual void ErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
};

}  // namespace Crownspire::Services
