#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace Crownspire::Server {

class Connection;
struct Row;

struct RankedRecord {
  std::string OwnerId;
  std::int64_t Score = 0;
  /// Sorts best first: by score, then by who reached it earlier.
  std::string SortKey;
  std::string Metadata;
};

/// How many records an entry of each tier may count before it is cut in two. Tests make them small.
struct RankingShape {
  std::array<std::int64_t, 3> Largest{256, 256 * 32, 256 * 32 * 32};
};

/// The records of one board in one period, in order.
///
/// Counting the records ahead of one would take as long as the board is big. So the order is cut into segments of a
/// thousand or two, the segments into groups and the groups into sections, each of which stores how many records it
/// holds. Every tier's entries start where an entry of the tier below starts, so a rank is a sum over a few sections,
/// a few groups of one section and a few segments of one group, plus a count within one segment, however big the
/// board is.
class Ranking {
 public:
  Ranking(Connection& db, std::string_view board, RankingShape shape = {}) : db_(db), board_(board), shape_(shape) {}

  /// The key that orders a record of this score, reached at that time.
  static std::string SortKey(std::int64_t score, DateTime reached, const std::string& ownerId);

  std::optional<RankedRecord> Find(const std::string& ownerId) const;
  /// How many records are ahead of this sort key.
  std::int64_t RankOf(const std::string& sortKey) const;
  /// The records that follow a sort key; an empty one starts at the top.
  std::vector<RankedRecord> After(const std::string& sortKey, int limit) const;

  /// The score must not be negative. A record whose score doesn't change keeps its place.
  void Set(const std::string& ownerId, std::int64_t score, const std::string& metadata, DateTime now);
  void Remove(const std::string& ownerId);
  /// Forgets the whole board.
  void Clear();
  /// Counts the board again from its records, for records that were written straight into the table.
  void Recount();

 private:
  /// Notes that a record came to, or went from, this key, and gives the tier, first key and size of each entry that
  /// counts it.
  std::vector<Row> Count(const std::string& sortKey, std::int64_t change);
  /// Cuts or joins those of these entries that are too big or small.
  void Rebalance(std::vector<Row> entries);
  std::optional<std::int64_t> SizeOf(std::size_t tier, const std::string& firstKey) const;
  /// Cuts an entry in two at the start of the record, or of the entry of the tier below, nearest its middle.
  void Split(std::size_t tier, const std::string& firstKey, std::int64_t size);
  /// Gives an entry's records to the one before it, in its own tier and in those above where it starts one too.
  void Join(std::size_t tier, const std::string& firstKey);
  void Insert(std::size_t tier, const std::string& firstKey, std::int64_t size);
  void Update(std::size_t tier, const std::string& firstKey, std::int64_t size);

  Connection& db_;
  std::string board_;
  RankingShape shape_;
};

}  // namespace Crownspire::Server
