#pragma once

#include <optional>
#include <string>

#include "base/files.h"
#include "server/support/child_process.h"

namespace Crownspire::Testing {

/// An empty PostgreSQL of the test's own, reached through a socket in a temporary folder.
class PostgresCluster {
 public:
  /// A durable one keeps PostgreSQL's own settings, syncing included, as a benchmark needs; tests trade that for speed.
  explicit PostgresCluster(bool durable = false);

  std::string Url() const;
  void Start();
  void Stop() { process_.reset(); }

 private:
  Files::TemporaryFolder folder_;
  bool durable_;
  std::optional<ChildProcess> process_;
};

}  // namespace Crownspire::Testing
