#pragma once

#include <optional>

#include "server/database/database.h"

namespace Crownspire::Server {

/// What an operator reads of a database that refuses writes: why, without paths or other internals, and what to do.
struct RefusalWords {
  const char* Reason;
  const char* Remedy;
};

/// Where the database's kind is known, the words for a read-only one name its own remedy.
RefusalWords WordsFor(DatabaseError::Cause cause, std::optional<Dialect> dialect = std::nullopt);

}  // namespace Crownspire::Server
