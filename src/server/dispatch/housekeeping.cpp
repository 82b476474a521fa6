/*
 * Runs one background thread that vacuums on each pass and prunes old boards and chat whenever the
 * prune interval has gone by. The thread reads on its own connection and hands write_ to the
 * pruning. Stop sets the flag under the mutex, wakes the thread and joins it, so it returns only
 * after a pass under way has ended.
 */
#include "server/dispatch/housekeeping.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "server/clans/chat.h"
#include "server/leaderboards/past_boards.h"

namespace Crownspire::Server {
namespace {

constexpr std::chrono::milliseconds VacuumInterval{1000};

}  // namespace

Housekeeping::Housekeeping(Database& database, const ServerOptions& options, WriteThrough write)
    : options_(options), write_(std::move(write)) {
  // Connecting happens on the constructing thread, so a failure there throws from the constructor
  // before any thread exists.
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
  const bool pruning = options_.BoardMonthsKept > 0 || options_.ChatMessagesKept > 0;
  // Set back by one interval, so that the first pass already prunes.
  auto prunedAt = std::chrono::steady_clock::now() - options_.PruneInterval;
  std::unique_lock lock(mutex_);
  while (!changed_.wait_for(lock, std::min<std::chrono::milliseconds>(VacuumInterval, options_.PruneInterval),
                            [this] { return stopping_; })) {
    // Unlocked for the slow work, so that Stop can set its flag meanwhile; both ways out of the
    // pass lock again, as wait_for needs.
    lock.unlock();
    try {
      db.Vacuum("record_count_changes");
      if (pruning && std::chrono::steady_clock::now() - prunedAt >= options_.PruneInterval) {
        // Taken before the pruning, so one that throws is tried again only after a full interval.
        prunedAt = std::chrono::steady_clock::now();
        PrunePastBoards(db, write_, options_.Clock(), options_.BoardMonthsKept);
        PruneChat(db, write_, options_.ChatMessagesKept);
      }
    } catch (const std::exception& error) {
      // The database may be away for a while; the next pass tries again.
      if (!std::exchange(failing_, true)) Log::Warning("Housekeeping failed: {}", error.what());
      lock.lock();
      continue;
    }
    failing_ = false;
    lock.lock();
  }
}

}  // namespace Crownspire::Server
