#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/database/database.h"
#include "server/server_options.h"

namespace Crownspire::Server {

/// A thread that deletes, now and then, what the server no longer keeps: past months' boards and old chat. Every
/// server that shares a database does it; the second to come finds nothing left. It deletes through `write`, so that
/// the writers stay the only connection that writes. Each second it also has the database free the leaderboards'
/// moves that were counted, which would otherwise slow every rank.
class Housekeeping {
 public:
  Housekeeping(Database& database, const ServerOptions& options, WriteThrough write);
  ~Housekeeping() { Stop(); }

  void Stop();

 private:
  void Serve(Connection& db);

  ServerOptions options_;
  WriteThrough write_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  /// Told once while it keeps failing.
  bool failing_ = false;
  std::thread thread_;
};

}  // namespace Crownspire::Server
