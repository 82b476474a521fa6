#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Crownspire::Server {

/// Whether the database takes writes, and whether it can be reached, for the health check and the log. A spell of
/// refused writes is logged as it begins, with its reason, again once for each other reason that comes up in it, and
/// as it ends, with how many more were refused in between; nothing is logged for each refusal. Any thread may call it.
class WriteHealth {
 public:
  /// Tells the count of a spell that is still on.
  ~WriteHealth();

  /// The database refused so many writes for want of a disk that takes them. `reason` is told to anyone who asks, so
  /// it names no path; `detail`, the database's own words, goes to the log with `remedy`, what to do. The health
  /// check's own writes are not counted.
  void Refused(const std::string& reason, const std::string& detail, std::string_view remedy, std::uint64_t writes = 1);
  /// A write was stored, so the database is there and takes writes. Cheap while writes are being stored.
  void Stored();
  /// The database can't be reached; the request that found so logs it.
  void Unreachable();
  /// A transaction went through, so the database is there. Cheap while it is.
  void Reached();
  /// What is wrong with the database: why writes are refused, the latest reason, or that it can't be reached; nothing
  /// while it takes writes.
  std::optional<std::string> Trouble() const;

  /// True for one caller at a time while something is wrong: that caller tries a write of its own, so that a server
  /// that nobody writes to meanwhile still learns when the database takes writes again, and then calls `ProbeEnded`.
  bool TakeProbe();
  void ProbeEnded();

 private:
  std::atomic<bool> refusing_{false};
  std::atomic<bool> away_{false};
  std::atomic<bool> probing_{false};
  mutable std::mutex mutex_;
  std::string reason_;
  /// The reasons that this spell has logged.
  std::vector<std::string> logged_;
  /// Refusals since the one that began the spell.
  std::uint64_t refusedSince_ = 0;
};

}  // namespace Crownspire::Server
