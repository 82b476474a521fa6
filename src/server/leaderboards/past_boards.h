#pragma once

#include "base/date_time.h"

namespace Crownspire::Server {

class Connection;

/// Deletes the monthly and daily boards of the months before the last `monthsKept`, the current one included. Nobody
/// can read them, since a player sees only the current period. Each step is a short transaction of its own.
void PrunePastBoards(Connection& db, DateTime now, int monthsKept);

}  // namespace Crownspire::Server
