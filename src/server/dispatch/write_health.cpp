#include "server/dispatch/write_health.h"

#include "base/log.h"

namespace Crownspire::Server {

WriteHealth::~WriteHealth() {
  const std::lock_guard lock(mutex_);
  if (refusing_) {
    Log::Warning("The database still refused writes when the server stopped; {} more were refused since the first",
                 refusedSince_);
  }
}

void WriteHealth::Refused(const std::string& reason, std::uint64_t writes) {
  const std::lock_guard lock(mutex_);
  if (refusing_) {
    refusedSince_ += writes;
    return;
  }
  reason_ = reason;
  refusedSince_ = writes > 0 ? writes - 1 : 0;
  refusing_ = true;
  Log::Error(
      "The database refuses writes: {}. Free space on its disk, or make it writable again. Until a write is stored, "
      "writes get 507 and /healthcheck 503, and further refusals are counted, not logged.",
      reason);
}

void WriteHealth::Stored() {
  if (!refusing_.load(std::memory_order_relaxed)) return;
  const std::lock_guard lock(mutex_);
  if (!refusing_) return;
  refusing_ = false;
  Log::Warning("The database takes writes again; {} more were refused since the first", refusedSince_);
}

std::optional<std::string> WriteHealth::Refusal() const {
  if (!refusing_.load(std::memory_order_relaxed)) return std::nullopt;
  const std::lock_guard lock(mutex_);
  if (!refusing_) return std::nullopt;
  return reason_;
}

bool WriteHealth::TakeProbe() {
  return refusing_ && !probing_.exchange(true);
}

void WriteHealth::ProbeEnded() {
  probing_ = false;
}

}  // namespace Crownspire::Server
