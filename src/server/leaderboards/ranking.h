#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace Crownspire::Server {

class Connection;

struct RankedRecord {
  std::string OwnerId;
  std::int64_t Score = 0;
  /// Sorts best first: by score, then by who reached it earlier.
  std::string SortKey;
  std::string Metadata;
};

/// The records of one board in one period, in order.
///
/// Counting the records ahead of one would take as long as the board is big. So the order is cut into segments of a
/// thousand or two, whose sizes are stored: a rank is a sum over the segments ahead plus a count within one segment.
class Ranking {
 public:
  Ranking(Connection& db, std::string_view board) : db_(db), board_(board) {}

  std::optional<RankedRecord> Find(const std::string& ownerId) const;
  /// How many records are ahead of this sort key.
  std::int64_t RankOf(const std::string& sortKey) const;
  /// The records that follow a sort key; an empty one starts at the top.
  std::vector<RankedRecord> After(const std::string& sortKey, int limit) const;

  /// The score must not be negative. A record whose score doesn't change keeps its place.
  void Set(const std::string& ownerId, std::int64_t score, const std::string& metadata, DateTime now);
  void Remove(const std::string& ownerId);

 private:
  /// Notes that records came to, or went from, the segment of this key; splits or merges it when due.
  void ResizeSegment(const std::string& sortKey, std::int64_t change);
  void AddSegment(const std::string& firstKey, std::int64_t size);

  Connection& db_;
  std::string board_;
};

}  // namespace Crownspire::Server
