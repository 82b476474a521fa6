#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/core/routes.h"
#include "server/dispatch/write_health.h"
#include "server/transport/transport.h"

namespace Crownspire::Server {

/// Hears of the pushes that end sessions as soon as they are stored, before the replies. Called on a writer's thread.
using EndsListener = std::function<void(const std::vector<Push>& ends)>;

struct Job {
  const Route* Target = nullptr;
  std::string UserId;
  std::string Body;
  /// Called on a worker's thread, or at once on the thread that submits; for a write, only once it is durable.
  Responder Respond;
  /// Work that another lane hands to the writers, in place of a route.
  std::function<void(Connection&)> Task;
  /// The health check's own write, which is not counted among those that the disk refused.
  bool Probe = false;
  /// How often it met contention and was put off to a later commit.
  int Tries = 0;
};

/// Work that a writer does now and then after its commits, in transactions of its own.
using Tidying = std::function<void(Connection&)>;

/// The threads of one lane, each with a database connection of its own.
class Workers {
 public:
  /// Reads and slow work hand what they must write to the `writers`. `health` hears of the writes that are stored and
  /// of those that the disk refuses, and of a database that can't be reached.
  Workers(Lane lane, Database& database, const Environment& env, Workers* writers = nullptr, EndsListener onEnds = {},
          Tidying tidy = {}, WriteHealth* health = nullptr);
  ~Workers();

  /// Answers at once that the server is busy when too much is waiting already.
  void Submit(Job job);
  /// Runs the work in a write transaction, and returns once it is durable or throws what it threw.
  void RunAndWait(const std::function<void(Connection&)>& task);
  /// Finishes the jobs that are waiting and takes no more.
  void Stop();

 private:
  /// A thread that waits for jobs.
  struct Sleeper {
    std::condition_variable Called;
    bool Woken = false;
  };

  void Serve(Connection& db, Sleeper& me);
  /// Empty when it is time to stop, or when the time to tidy up has come.
  std::vector<Job> WaitForJobs(Sleeper& me, bool tidyingOwed);
  /// True for one writer at a time, at most once an interval: what one tidies up is everyone's.
  bool TakeTidyingTurn();
  /// `failing` tells whether the last try failed too.
  void Tidy(Connection& db, bool& failing);
  /// No response for the jobs that must wait for another commit. Without care, a failure in the database throws.
  /// Adds the pushes that end sessions to `ends`. A read whose route says so is first tried as a single read.
  std::vector<std::optional<Response>> RunAll(Connection& db, std::vector<Job>& jobs, bool careful,
                                              std::vector<Push>& ends, bool snapshot = false);
  /// For a catch block: the reply to the exception, for each of the jobs.
  std::vector<std::optional<Response>> RefuseAll(const std::vector<Job>& jobs) const;
  /// Each on its own, so that a failure undoes only its own job.
  std::optional<Response> RunInSavepoint(Connection& db, Job& job, std::vector<Push>& ends);
  /// Without a savepoint, in a commit that is tried again with care should the job fail after it wrote.
  std::optional<Response> RunShared(Connection& db, Job& job, std::vector<Push>& ends);
  /// Gives, in `handlerFrom`, the connection's count of statements where the handler began.
  Response Run(Connection& db, const Job& job, std::vector<Push>& ends, std::uint64_t* handlerFrom = nullptr) const;
  /// Puts off a job that met contention, or answers that the server is busy when it has waited long enough.
  void PutOff(Job& job);

  Lane lane_;
  const Environment& env_;
  Workers* writers_;
  EndsListener onEnds_;
  Tidying tidy_;
  WriteHealth* health_;
  /// When a writer last tidied up, in ticks of the steady clock.
  std::atomic<std::chrono::steady_clock::rep> tidiedAt_{0};
  std::size_t jobsAtOnce_ = 1;
  std::size_t maxWaiting_ = 0;
  std::mutex mutex_;
  /// The thread that went to sleep last is woken first, so that on a quiet server the work stays on a few threads whose
  /// processors' caches still hold the database's pages and the statements; waking them in turn took twice as long.
  std::vector<Sleeper*> sleeping_;
  /// One for each thread, kept until the threads are gone.
  std::vector<std::unique_ptr<Sleeper>> sleepers_;
  std::deque<Job> waiting_;
  std::size_t waitingBytes_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace Crownspire::Server
