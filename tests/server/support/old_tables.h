#pragma once

#include "server/database/database.h"

namespace Crownspire::Testing {

/// Takes the tables back to how the release that had only the first `kept` migrations left them, so that a test can
/// fill them as that release did and watch the server bring them up to date. Rows that the newer tables added to are
/// kept as far as the older ones can hold them. Each new migration adds its undoing here.
void UndoMigrationsAfter(Server::Connection& db, int kept);

}  // namespace Crownspire::Testing
