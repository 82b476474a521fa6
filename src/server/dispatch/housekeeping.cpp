#include "server/dispatch/housekeeping.h"

#include "base/log.h"
#include "server/clans/chat.h"
#include "server/leaderboards/past_boards.h"

namespace Crownspire::Server {

Housekeeping::Housekeeping(Database& database, const ServerOptions& options, WriteThrough write)
    : options_(options), write_(std::move(write)) {
  if (options.BoardMonthsKept <= 0 && options.ChatMessagesKept <= 0) return;
  thread_ = std::thread([this, db = database.Connect(Access::Read)] { Serve(*db); });
}

void Housekeeping::Stop() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Housekeeping::Serve(Connection& db) {
  std::unique_lock lock(mutex_);
  while (!changed_.wait_for(lock, options_.PruneInterval, [this] { return stopping_; })) {
    lock.unlock();
    try {
      PrunePastBoards(db, write_, options_.Clock(), options_.BoardMonthsKept);
      PruneChat(db, write_, options_.ChatMessagesKept);
    } catch (const std::exception& error) {
      // The database may be away for a while; the next pass tries again.
      Log::Warning("Deleting old boards and chat failed: {}", error.what());
    }
    lock.lock();
  }
}

}  // namespace Crownspire::Server
