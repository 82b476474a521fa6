/*
 * Builds the shared conveniences of a connection on its virtual `Query`, `Begin`, `Commit` and
 * `Rollback`, so that both databases get the same transaction and retry behaviour.
 */
#include "server/database/database.h"

#include <charconv>
#include <thread>

namespace Crownspire::Server {

std::int64_t Row::Int(std::size_t column) const {
  const std::string& cell = Text(column);
  std::int64_t value = 0;
  if (cell.empty()) return value;
  // Parsing stops at the first character that doesn't fit: "12.5" yields 12 without an error,
  // which is why the end is compared too.
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // A number out of range, or a fraction, must not pass for some other number.
  if (error != std::errc() || end != cell.data() + cell.size()) {
    throw DatabaseError("A column holds something other than a whole number");
  }
  return value;
}

std::optional<Row> Connection::QueryOne(Sql sql, SqlValues values) {
  auto rows = Query(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::int64_t Connection::QueryInt(Sql sql, SqlValues values) {
  const auto row = QueryOne(sql, values);
  return row ? row->Int(0) : 0;
}

void DeleteInBatches(const WriteThrough& write, const std::function<std::size_t(Connection&)>& deleteBatch) {
  constexpr auto Full = static_cast<std::size_t>(RowsPerBatch);
  // Starts as if a full batch had gone, so one always runs. 12,000 rows go as 5,000, 5,000 and
  // 2,000; exactly 10,000 take a third batch that deletes none.
  for (std::size_t deleted = Full; deleted == Full;) {
    write([&](Connection& writer) { deleted = deleteBatch(writer); });
  }
}

void Connection::Transaction(Access access, const std::function<void()>& work) {
  try {
    // Inside the `try`, so `Rollback` also runs after a `Begin` or `Commit` that failed.
    Begin(access);
    work();
    Commit();
  } catch (...) {
    Rollback();
    throw;
  }
}

void Connection::PatientTransaction(Access access, const std::function<void()>& work) {
  // Only contention is retried, up to 100 tries with 10 ms between them, so `work` must bear being
  // run repeatedly.
  for (int tries = 1;; ++tries) {
    try {
      return Transaction(access, work);
    } catch (const Contended&) {
      if (tries == 100) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
}

}  // namespace Crownspire::Server
