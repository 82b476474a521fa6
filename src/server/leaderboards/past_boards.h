#pragma once

#include "base/date_time.h"
#include "server/database/database.h"

namespace Crownspire::Server {

/// Deletes the monthly and daily boards of the months before the last `monthsKept`, the current one included. Nobody
/// can read them, since a player sees only the current period. It looks with `db` and deletes through `write`, a short
/// transaction at a time.
void PrunePastBoards(Connection& db, const WriteThrough& write, DateTime now, int monthsKept);

}  // namespace Crownspire::Server
