#include "server/support/postgres_cluster.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>

namespace Crownspire::Testing {
namespace {

/// PostgreSQL refuses to run as root.
const char* ClusterUser() {
  return geteuid() == 0 ? "postgres" : nullptr;
}

std::string Program(const char* name) {
  for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql")) {
    if (exists(version.path() / "bin/initdb")) return version.path() / "bin" / name;
  }
  throw std::runtime_error("PostgreSQL is not installed");
}

}  // namespace

PostgresCluster::PostgresCluster(bool durable) : durable_(durable) {
  if (ClusterUser() != nullptr) {
    const passwd* account = getpwnam(ClusterUser());
    if (account == nullptr || chown(folder_.Path().c_str(), account->pw_uid, account->pw_gid) != 0) {
      throw std::runtime_error("Can't hand a folder to PostgreSQL's user");
    }
  }
  ChildProcess init({Program("initdb"), "--pgdata", folder_.Path() + "/data", "--username=crownspire", "--auth=trust",
                     "--encoding=UTF8", "--no-locale", "--no-sync"},
                    folder_.Path() + "/init.log", ClusterUser());
  if (init.Wait() != 0) throw std::runtime_error(init.Output());
  Start();
}

std::string PostgresCluster::Url() const {
  return "postgresql:///postgres?user=crownspire&host=" + folder_.Path();
}

void PostgresCluster::Start() {
  std::vector<std::string> arguments{Program("postgres"),  "-D", folder_.Path() + "/data", "-k", folder_.Path(),
                                     "--listen_addresses="};
  if (!durable_) arguments.insert(arguments.end(), {"--fsync=off", "--shared_buffers=16MB"});
  process_.emplace(std::move(arguments), folder_.Path() + "/postgres.log", ClusterUser());
  process_->WaitForOutput("ready to accept connections");
}

}  // namespace Crownspire::Testing
