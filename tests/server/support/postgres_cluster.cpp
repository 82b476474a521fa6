/*
 * Creates a PostgreSQL cluster in a temporary folder and starts, kills and restarts its server as
 * a child process. Data, logs and socket all lie in that folder, so the same URL stays good across
 * restarts. The constructor runs initdb to its end and then calls Start, which returns once the
 * log says that connections are accepted.
 */
#include "server/support/postgres_cluster.h"

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace Crownspire::Testing {
namespace {

/// PostgreSQL refuses to run as root.
const char* ClusterUser() {
  return geteuid() == 0 ? "postgres" : nullptr;
}

std::string Program(const char* name) {
  // Takes the first version found that has initdb. Directory order is unspecified, so with several
  // installed it need not be the newest.
  for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql")) {
    if (exists(version.path() / "bin/initdb")) return version.path() / "bin" / name;
  }
  throw std::runtime_error("PostgreSQL is not installed");
}

}  // namespace

PostgresCluster::PostgresCluster(std::vector<std::string> settings) : settings_(std::move(settings)) {
  // When the test runs as root, the folder is root's, and initdb under the other user couldn't
  // write there.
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

std::string PostgresCluster::Url(const std::string& database) const {
  // A host that is a path means the folder of a Unix socket, the one that Start passes with -k.
  return "postgresql:///" + database + "?user=crownspire&host=" + folder_.Path();
}

void PostgresCluster::Start() {
  // Without listen addresses there is no TCP port, so clusters that run side by side can't clash
  // over one.
  std::vector<std::string> arguments{
      Program("postgres"),    "-D", folder_.Path() + "/data", "-k", folder_.Path(), "--listen_addresses=",
      "--shared_buffers=16MB"};
  // Added last, because the later of two equal settings wins: "--shared_buffers=1GB" replaces the
  // 16MB above.
  arguments.insert(arguments.end(), settings_.begin(), settings_.end());
  process_.emplace(std::move(arguments), folder_.Path() + "/postgres.log", ClusterUser());
  // Starting has emptied the log, so this can't find the message of an earlier run.
  process_->WaitForOutput("ready to accept connections");
}

void PostgresCluster::Kill() {
  process_->Stop(SIGKILL);
  process_.reset();
  // Its sessions notice that it is gone and end; a new one may start only after them. They work in its folder.
  const std::filesystem::path data = folder_.Path() + "/data";
  const auto inUse = [&] {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      // Processes may end during the scan or refuse to be read. With an error code the link then
      // comes back empty, where it would otherwise throw.
      std::error_code error;
      if (std::filesystem::read_symlink(entry.path() / "cwd", error) == data) return true;
    }
    return false;
  };
  // At most 3000 waits of 10 ms, about half a minute; after that it returns even if a session is
  // left.
  for (int waited = 0; inUse() && waited < 3000; ++waited) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace Crownspire::Testing
