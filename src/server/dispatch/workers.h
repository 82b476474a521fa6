#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/core/routes.h"
#include "server/transport/transport.h"

namespace Crownspire::Server {

/// Runs work on the transport's thread.
using Poster = std::function<void(std::function<void()>)>;
/// Hears, on the transport's thread, of the pushes that end sessions as soon as they are stored, before the replies.
using EndsListener = std::function<void(const std::vector<Push>& ends)>;

struct Job {
  const Route* Target = nullptr;
  std::string UserId;
  std::string Body;
  /// Called on the transport's thread; for a write, only once it is durable.
  Responder Respond;
};

/// The threads of one lane, each with a database connection of its own.
class Workers {
 public:
  Workers(Lane lane, Database& database, const Environment& env, Poster post, EndsListener onEnds = {});
  ~Workers();

  /// Answers at once that the server is busy when too much is waiting already.
  void Submit(Job job);
  /// Finishes the jobs that are waiting and takes no more.
  void Stop();

 private:
  void Serve(Connection& db);
  /// Empty when it is time to stop.
  std::vector<Job> WaitForJobs();
  /// Adds the pushes that end sessions to `ends`.
  std::vector<Response> RunAll(Connection& db, const std::vector<Job>& jobs, std::vector<Push>& ends) const;
  Response RunInSavepoint(Connection& db, const Job& job, std::vector<Push>& ends) const;
  Response Run(Connection& db, const Job& job, std::vector<Push>& ends) const;

  Lane lane_;
  const Environment& env_;
  Poster post_;
  EndsListener onEnds_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> waiting_;
  std::size_t waitingBytes_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace Crownspire::Server
