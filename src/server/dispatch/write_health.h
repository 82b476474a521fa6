#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace Crownspire::Server {

/// Whether the database takes writes, for the health check and the log. A spell of refused writes is logged as it
/// begins, with its reason, and as it ends, with how many more were refused in between; nothing is logged for each
/// refusal. Any thread may call it.
class WriteHealth {
 public:
  /// Tells the count of a spell that is still on.
  ~WriteHealth();

  /// The database refused so many writes for want of a disk that takes them. The health check's own are not counted.
  void Refused(const std::string& reason, std::uint64_t writes = 1);
  /// A write was stored. Cheap while writes are being stored.
  void Stored();
  /// Why writes are refused, or nothing while they are stored.
  std::optional<std::string> Refusal() const;

  /// True for one caller at a time while writes are refused: that caller tries a write of its own, so that a server
  /// that nobody writes to meanwhile still learns when the disk takes writes again, and then calls `ProbeEnded`.
  bool TakeProbe();
  void ProbeEnded();

 private:
  std::atomic<bool> refusing_{false};
  std::atomic<bool> probing_{false};
  mutable std::mutex mutex_;
  std::string reason_;
  /// Refusals since the one that began the spell.
  std::uint64_t refusedSince_ = 0;
};

}  // namespace Crownspire::Server
