#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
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

/// A record and how many records are ahead of it.
struct PlacedRecord {
  std::int64_t Rank = 0;
  RankedRecord Record;
};

/// Records on their way from the database, read once.
class LaterRecords {
 public:
  explicit LaterRecords(Connection& db);
  /// Waits for them if no round trip has brought them yet.
  std::vector<RankedRecord> Take();

 private:
  friend class Ranking;
  Connection* db_;
  std::shared_ptr<std::optional<std::vector<RankedRecord>>> records_;
};

/// How many records an entry of each tier may count before it is cut in two. Tests make them small.
struct RankingShape {
  std::array<std::int64_t, 3> Largest{256, 256 * 32, 256 * 32 * 32};
};

/// Whether a record takes every score given, or keeps the best.
enum class Keeping { Latest, Best };

/// The records of one board in one period, in order.
///
/// Counting the records ahead of one would take as long as the board is big. So the order is cut into segments of a
/// few hundred, the segments into groups and the groups into sections, each of which stores how many records it
/// holds; a section stores too how many the sections before it hold. Every tier's entries start where an entry of the
/// tier below starts, so a rank is one section's count ahead, a sum over a few groups of that section and a few
/// segments of one group, plus a count within one segment, however big the board is.
///
/// A write only notes where its record left and where it came to. Now and then one writer takes those notes into the
/// counts (`Settle`), so that writes to one board, from any server, never wait for each other. A rank adds the notes
/// not yet taken in, which are few.
class Ranking {
 public:
  Ranking(Connection& db, std::string_view board, RankingShape shape = {}) : db_(db), board_(board), shape_(shape) {}

  /// The key that orders a record of this score, reached at that time.
  static std::string SortKey(std::int64_t score, DateTime reached, const std::string& ownerId);

  std::optional<RankedRecord> Find(const std::string& ownerId) const;
  /// The owner's record with its rank, in one round trip.
  std::optional<PlacedRecord> FindPlaced(const std::string& ownerId) const;
  /// The same, sent without waiting: `then` hears it with the next query or flush, so that the records of many owners
  /// cost one round trip.
  void FindPlacedThen(const std::string& ownerId, std::function<void(std::optional<PlacedRecord>)> then) const;
  /// How many records are ahead of this sort key.
  std::int64_t RankOf(const std::string& sortKey) const;
  /// The records that follow a sort key; an empty one starts at the top.
  std::vector<RankedRecord> After(const std::string& sortKey, int limit) const;
  /// The same, sent without waiting, so that it travels to the database with the next query.
  LaterRecords AfterLater(const std::string& sortKey, int limit) const;

  /// The score must not be negative. A record whose score doesn't change, or that keeps a better one, keeps its place;
  /// its metadata is replaced either way.
  void Set(const std::string& ownerId, std::int64_t score, const std::string& metadata, DateTime now,
           Keeping keeping = Keeping::Latest);
  void Remove(const std::string& ownerId);
  /// Forgets the whole board.
  void Clear();
  /// Counts the board again from its records, for records that were written straight into the table.
  void Recount();
  /// Takes the board's moves into its counts, and cuts or joins the entries that they made too big or small. Run it
  /// under the board's lock, in a transaction that sees one snapshot.
  void Settle();
  /// Settles each board that has moves to take in and that no other server is settling, each in a transaction of its
  /// own.
  static void SettleAll(Connection& db);

 private:
  /// Brings up to date how many records the sections before each section hold.
  void CountSectionsAhead();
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
