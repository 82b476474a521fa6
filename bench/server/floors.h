#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// What the libraries under the server manage with none of our code in the way.
namespace Crownspire::Load {

/// A Beast server that gives every request the same short reply, on as many threads as the server reads requests with
/// on this machine, each thread with connections of its own.
class BareEndpoint {
 public:
  BareEndpoint();
  ~BareEndpoint();

  std::uint16_t Port() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Durable one-row commits a second, into a new database in the folder.
double BareSqliteCommitRate(const std::string& folder, double seconds);

/// Durable one-row commits a second, from that many connections at once, into a new table.
double BarePostgresCommitRate(const std::string& url, int connections, double seconds);

/// The connections that a PostgreSQL database takes at once, beyond those that it keeps for its administrators.
int PostgresConnectionLimit(const std::string& url);

}  // namespace Crownspire::Load
