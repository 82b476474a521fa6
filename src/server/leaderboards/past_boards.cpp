#include "server/leaderboards/past_boards.h"

#include <optional>
#include <string>

#include "base/numbers.h"
#include "server/database/database.h"
#include "server/leaderboards/ranking.h"

namespace Crownspire::Server {
namespace {

std::int64_t MonthNumber(int year, int month) {
  return year * 12 + month - 1;
}

/// The month of a board named "ID/YYYY-MM" or "ID/YYYY-MM-DD"; none for a board that never resets.
std::optional<std::int64_t> MonthOf(const std::string& board) {
  const auto slash = board.find('/');
  if (slash == std::string::npos || board.size() < slash + 8 || board[slash + 5] != '-') return std::nullopt;
  const auto year = ParseInt(std::string_view(board).substr(slash + 1, 4));
  const auto month = ParseInt(std::string_view(board).substr(slash + 6, 2));
  if (!year || !month) return std::nullopt;
  return MonthNumber(static_cast<int>(*year), static_cast<int>(*month));
}

}  // namespace

void PrunePastBoards(Connection& db, const WriteThrough& write, DateTime now, int monthsKept) {
  if (monthsKept <= 0) return;
  const CivilTime today = now.Civil();
  const std::int64_t firstKept = MonthNumber(today.Year, today.Month) - monthsKept + 1;
  std::vector<std::string> past;
  db.Transaction(Access::Read, [&] {
    // Every board that has been counted has exactly one section that starts at the empty key; the others have moves
    // still to count.
    for (const Row& row : db.Query("SELECT board FROM record_counts WHERE tier = 2 AND first_key = ''"
                                   " UNION SELECT DISTINCT board FROM record_count_changes")) {
      const auto month = MonthOf(row.Text(0));
      if (month && *month < firstKept) past.push_back(row.Text(0));
    }
  });
  for (const std::string& board : past) {
    DeleteInBatches(write, [&](Connection& writer) {
      writer.Lock("board:" + board);
      return writer
          .Query(
              "DELETE FROM records WHERE board = $1 AND owner_id IN"
              " (SELECT owner_id FROM records WHERE board = $1 LIMIT $2) RETURNING owner_id",
              {board, RowsPerBatch})
          .size();
    });
    write([&](Connection& writer) {
      writer.Lock("board:" + board);
      Ranking(writer, board).Clear();
    });
  }
}

}  // namespace Crownspire::Server
