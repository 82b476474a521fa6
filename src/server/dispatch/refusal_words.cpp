/*
 * Picks the reason and remedy for a database that refuses writes. Only the read-only cause depends
 * on the dialect.
 */
#include "server/dispatch/refusal_words.h"

namespace Crownspire::Server {

RefusalWords WordsFor(DatabaseError::Cause cause, std::optional<Dialect> dialect) {
  using enum DatabaseError::Cause;
  switch (cause) {
    case DiskFull: return {"its disk is full", "Free space on the disk that holds it"};
    case FileGone:
      return {"the database file is gone from its folder", "Reconnect or remount the disk that holds the folder"};
    case ReadOnly:
      // An empty optional equals no dialect, so a call such as WordsFor(ReadOnly) passes both
      // checks and gets the general words below them.
      if (dialect == Dialect::Sqlite) {
        return {"the data folder or the database file in it is read-only",
                "Make them writable for the server's user, or mount their disk read-write"};
      }
      if (dialect == Dialect::Postgres) {
        return {"it takes no writes, as a standby or with default_transaction_read_only on",
                "Turn default_transaction_read_only off, or give the server the primary's address"};
      }
      return {"it takes no writes", "Make the database writable again"};
    // A cause without a case above is told as a failing disk.
    default: return {"its disk fails", "Check the disk that holds it"};
  }
}

}  // namespace Crownspire::Server
