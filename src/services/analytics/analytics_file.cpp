/*
 * Turns events into JSON objects and appends them to a file. The event methods build the object
 * and pass it to Record, which adds the time and keeps write failures from the caller. Append does
 * the writing, and trims the file beforehand when the new line wouldn't fit.
 */
#include "services/analytics/analytics_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <utility>

#include "base/files.h"
#include "base/log.h"

namespace Crownspire::Services {
namespace {

// The enum's value is the index into these lists, so their order must follow the enums in
// analytics_sdk.h.
constexpr std::array FlowNames = {"Undefined", "Source", "Sink"};
constexpr std::array StatusNames = {"Undefined", "Start", "Complete", "Fail"};
constexpr std::array SeverityNames = {"Undefined", "Debug", "Info", "Warning", "Error", "Critical"};

/// The last whole lines that fit into that many bytes.
std::string NewestLines(const std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // Starting one byte before the tail keeps a line that begins exactly at its edge. With
  // "aa\nbb\n" and 3 bytes the search starts at 6 - 3 - 1 = 2, finds the newline there and keeps
  // "bb\n".
  const std::size_t lineEnd = text.find('\n', text.size() - bytes - 1);
  return lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1);
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::string path, std::function<DateTime()> clock, std::size_t maxBytes)
    : path_(std::move(path)), clock_(std::move(clock)), maxBytes_(maxBytes) {}

void AnalyticsFile::DesignEvent(const std::string& name, std::optional<float> value) {
  Json event = Json::Object({{"kind", "design"}, {"name", name}});
  if (value) event.Set("value", *value);
  Record(event);
}

void AnalyticsFile::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) {
  Record(Json::Object({{"kind", "resource"},
                       {"flow", FlowNames.at(static_cast<int>(flow))},
                       {"currency", currency},
                       {"amount", amount},
                       {"itemType", itemType},
                       {"itemId", itemId}}));
}

void AnalyticsFile::ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                                     std::optional<int> score) {
  Json event = Json::Object(
      {{"kind", "progression"}, {"status", StatusNames.at(static_cast<int>(status))}, {"names", Json::ArrayOf(names)}});
  if (score) event.Set("score", *score);
  Record(event);
}

void AnalyticsFile::ErrorEvent(ErrorSeverity severity, const std::string& message) {
  Record(Json::Object(
      {{"kind", "error"}, {"severity", SeverityNames.at(static_cast<int>(severity))}, {"message", message}}));
}

void AnalyticsFile::Record(Json event) {
  if (!initialized_) return;
  try {
    Append(event.Set("time", clock_().ToString()).Dump() + '\n');
    failing_ = false;
  } catch (const std::exception& error) {
    // A run of failures is logged once; the flag must be cleared before another warning appears.
    if (!std::exchange(failing_, true)) Log::Warning("Analytics can't be written to {}: {}", path_, error.what());
  }
}

void AnalyticsFile::Append(const std::string& line) const {
  // Trimming leaves at most half the limit, so a line of up to the other half fits. With a limit
  // of 100, a file of 80 and a line of 30, the file is cut to 50 or less and ends at 80 at most.
  if (line.size() > maxBytes_ / 2) return;
  // `Files::Write` makes the file private, and appending keeps it so.
  if (!Files::Exists(path_) || std::filesystem::file_size(path_) + line.size() > maxBytes_) {
    Files::Write(path_, NewestLines(Files::Read(path_).value_or(""), maxBytes_ / 2));
  }
  std::ofstream file(path_, std::ios::app | std::ios::binary);
  // The flush makes a failed write show here, while Record can still catch it.
  if (!(file << line << std::flush)) throw std::runtime_error("the write failed");
}

}  // namespace Crownspire::Services
