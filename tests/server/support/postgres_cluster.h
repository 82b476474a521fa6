#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "server/support/child_process.h"

namespace Crownspire::Testing {

/// An empty PostgreSQL of the test's own, reached through a socket in a temporary folder. It syncs its commits to
/// the disk, as a real one does.
class PostgresCluster {
 public:
  /// Settings such as "--shared_buffers=1GB" go to the server.
  explicit PostgresCluster(std::vector<std::string> settings = {});

  /// Of the database that the servers use, or of another one of the cluster's.
  std::string Url(const std::string& database = "postgres") const;
  void Start();
  void Stop() { process_.reset(); }
  /// Ends it as a power cut would, and waits until it is gone.
  void Kill();

 private:
  Files::TemporaryFolder folder_;
  std::vector<std::string> settings_;
  std::optional<ChildProcess> process_;
};

}  // namespace Crownspire::Testing
