/*
 * Keeps two separate troubles, refused writes and an unreachable database, in atomics that can be
 * read without the lock, while the mutex guards the reasons and the count. The first refusal opens
 * a spell and a stored write closes it. An unreachable database is reported ahead of a refusal.
 */
#include "server/dispatch/write_health.h"

#include <algorithm>

#include "base/log.h"

namespace Crownspire::Server {

WriteHealth::~WriteHealth() {
  const std::lock_guard lock(mutex_);
  if (refusing_) {
    Log::Warning("The database still refused writes when the server stopped; {} more were refused since the first",
                 refusedSince_);
  }
}

void WriteHealth::Refused(const std::string& reason, const std::string& detail, std::string_view remedy,
                          std::uint64_t writes) {
  const std::lock_guard lock(mutex_);
  // The health check tells the latest reason; the log tells each reason of a spell once.
  reason_ = reason;
  if (refusing_) {
    refusedSince_ += writes;
    if (std::ranges::find(logged_, reason) == logged_.end()) {
      logged_.push_back(reason);
      Log::Error("The database refuses writes for another reason now: {}. {}.", detail, remedy);
    }
    return;
  }
  // Starting the list afresh lets a reason from an earlier spell be logged again.
  logged_.assign(1, reason);
  // The first refusal is the spell itself: 3 writes leave 2 to count, and 0 stays 0 instead of
  // wrapping around.
  refusedSince_ = writes > 0 ? writes - 1 : 0;
  refusing_ = true;
  Log::Error(
      "The database refuses writes: {}. {}. Until a write is stored, writes get 507 and /healthcheck 503, and further "
      "refusals are counted, not logged.",
      detail, remedy);
}

void WriteHealth::Stored() {
  Reached();
  if (!refusing_.load(std::memory_order_relaxed)) return;
  const std::lock_guard lock(mutex_);
  // Another thread may have ended the spell before the lock was taken; without this second look
  // its end would be logged twice.
  if (!refusing_) return;
  refusing_ = false;
  Log::Warning("The database takes writes again; {} more were refused since the first", refusedSince_);
}

void WriteHealth::Unreachable() {
  away_ = true;
}

void WriteHealth::Reached() {
  if (away_.load(std::memory_order_relaxed)) away_ = false;
}

std::optional<std::string> WriteHealth::Trouble() const {
  if (away_.load(std::memory_order_relaxed)) return "The database can't be reached";
  if (!refusing_.load(std::memory_order_relaxed)) return std::nullopt;
  const std::lock_guard lock(mutex_);
  if (!refusing_) return std::nullopt;
  return "The database refuses writes: " + reason_;
}

bool WriteHealth::TakeProbe() {
  // The exchange comes last, so a healthy database never leaves the turn taken.
  return (refusing_ || away_) && !probing_.exchange(true);
}

void WriteHealth::ProbeEnded() {
  probing_ = false;
}

}  // namespace Crownspire::Server
