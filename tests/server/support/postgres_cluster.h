#pragma once

#include <optional>
#include <string>

#include "base/files.h"
#include "server/support/child_process.h"

namespace Crownspire::Testing {

/// An empty PostgreSQL of the test's own, reached through a socket in a temporary folder.
class PostgresCluster {
 public:
  PostgresCluster();

  std::string Url() const;
  void Start();
  void Stop() { process_.reset(); }

 private:
  Files::TemporaryFolder folder_;
  std::optional<ChildProcess> process_;
};

}  // namespace Crownspire::Testing
