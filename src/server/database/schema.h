#pragma once

namespace Crownspire::Server {

class Connection;

/// Brings the tables up to date. Throws for data that a newer server has written.
void MigrateSchema(Connection& db);

}  // namespace Crownspire::Server
