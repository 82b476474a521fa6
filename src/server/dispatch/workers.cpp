#include "server/dispatch/workers.h"

#include <algorithm>
#include <chrono>
#include <future>

#include "base/log.h"
#include "server/dispatch/error_response.h"

namespace Crownspire::Server {
namespace {

constexpr std::size_t MaxWaitingBytes = 64 << 20;
/// Each try waits for a lock for a fifth of a second at most.
constexpr int MaxTries = 25;
/// How long what a writer tidies up may wait; until then it gathers.
constexpr std::chrono::milliseconds TidyingInterval{20};

struct LaneShape {
  int Threads;
  std::size_t JobsAtOnce;
  std::size_t MaxWaiting;
};

LaneShape ShapeOf(Lane lane, PoolSize pool) {
  // The writes that are waiting share one commit, and so one wait for the disk. Where there are several writers, each
  // takes its share, so that a write that must wait for an answer from the database holds up only its own share.
  if (lane == Lane::Write) {
    return {.Threads = pool.Writers,
            .JobsAtOnce = static_cast<std::size_t>(64 / std::max(1, pool.Writers)),
            .MaxWaiting = 4096};
  }
  if (lane == Lane::Read) return {.Threads = pool.Readers, .JobsAtOnce = 1, .MaxWaiting = 4096};
  return {.Threads = 1, .JobsAtOnce = 1, .MaxWaiting = 32};
}

}  // namespace

Workers::Workers(Lane lane, Database& database, const Environment& env, Workers* writers, EndsListener onEnds,
                 Tidying tidy, WriteHealth* health)
    : lane_(lane), env_(env), writers_(writers), onEnds_(std::move(onEnds)), tidy_(std::move(tidy)), health_(health) {
  const LaneShape shape = ShapeOf(lane, database.Pool());
  jobsAtOnce_ = shape.JobsAtOnce;
  maxWaiting_ = shape.MaxWaiting;
  // Connecting may throw, so it is over before any thread starts.
  std::vector<std::unique_ptr<Connection>> connections(shape.Threads);
  for (auto& connection : connections)
    connection = database.Connect(lane == Lane::Write ? Access::Write : Access::Read);
  for (auto& connection : connections) {
    Sleeper& me = *sleepers_.emplace_back(std::make_unique<Sleeper>());
    threads_.emplace_back([this, db = std::move(connection), &me] { Serve(*db, me); });
  }
}

Workers::~Workers() {
  Stop();
}

void Workers::Submit(Job job) {
  std::unique_lock lock(mutex_);
  if (stopping_ || waiting_.size() >= maxWaiting_ || waitingBytes_ > MaxWaitingBytes) {
    lock.unlock();
    return job.Respond(ErrorResponse(ErrorCode::Unavailable, "The server is busy; try again soon"));
  }
  waitingBytes_ += job.Body.size();
  waiting_.push_back(std::move(job));
  // One thread is woken for each batch that a thread takes at once; a thread looks again before it sleeps.
  Sleeper* woken = nullptr;
  if ((waiting_.size() - 1) % jobsAtOnce_ == 0 && !sleeping_.empty()) {
    woken = sleeping_.back();
    sleeping_.pop_back();
    woken->Woken = true;
  }
  lock.unlock();
  // After the lock, so that the thread need not wait for it once awake. Its sleeper outlives it.
  if (woken != nullptr) woken->Called.notify_one();
}

void Workers::RunAndWait(const std::function<void(Connection&)>& task) {
  std::promise<void> done;
  std::exception_ptr failure;
  Submit({.Respond =
              [&](const Response& response) {
                // The writers have logged it and told the health already: the lane that handed it on only passes
                // their answer on, such as a 507 for a commit that the disk refused.
                if (response.Status != 200) {
                  std::string message = "The write was not stored";
                  try {
                    if (failure) std::rethrow_exception(failure);
                  } catch (const std::exception& error) {
                    message = error.what();
                  }
                  failure = std::make_exception_ptr(HandedOnRefusal(message, response));
                }
                done.set_value();
              },
          .Task =
              [&](Connection& db) {
                failure = nullptr;
                try {
                  task(db);
                } catch (...) {
                  failure = std::current_exception();
                  throw;
                }
              }});
  done.get_future().wait();
  if (failure) std::rethrow_exception(failure);
}

void Workers::Stop() {
  std::vector<Sleeper*> woken;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    woken = std::exchange(sleeping_, {});
    for (Sleeper* sleeper : woken) sleeper->Woken = true;
  }
  for (Sleeper* sleeper : woken) sleeper->Called.notify_one();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void Workers::Serve(Connection& db, Sleeper& me) {
  bool tidyingOwed = false;
  bool tidyingFails = false;
  for (;;) {
    // Between batches, once the last one's replies are out, so that no write waits while this thread tidies.
    if (tidyingOwed && TakeTidyingTurn()) {
      Tidy(db, tidyingFails);
      tidyingOwed = false;
    }
    auto jobs = WaitForJobs(me, tidyingOwed);
    if (jobs.empty()) {
      {
        const std::lock_guard lock(mutex_);
        if (!stopping_ || !waiting_.empty()) continue;
      }
      if (tidyingOwed) Tidy(db, tidyingFails);
      return;
    }
    if (tidy_ && std::ranges::any_of(jobs, [](const Job& job) { return job.Target != nullptr; })) tidyingOwed = true;
    // Shared commits are first tried without a round trip or a savepoint for each write. Should the database refuse
    // one, it is not known whose it was, and should a handler refuse after it wrote, its writes can't be undone alone:
    // then they are tried again one by one.
    std::vector<std::optional<Response>> responses;
    std::vector<Push> ends;
    if (lane_ == Lane::Write && jobs.size() > 1) {
      try {
        responses = RunAll(db, jobs, false, ends);
      } catch (const DatabaseError&) {
        responses.clear();
        ends.clear();
      }
    }
    if (responses.empty()) responses = RunAll(db, jobs, true, ends);
    // Every server hears of them through the database too, but this one must refuse the sessions before it replies.
    if (!ends.empty() && onEnds_) onEnds_(ends);
    // An answer of 200 from the writers comes only from a commit that went through, and from the others only from a
    // transaction that did.
    if (health_ != nullptr &&
        std::ranges::any_of(responses, [](const auto& response) { return response && response->Status == 200; })) {
      if (lane_ == Lane::Write) {
        health_->Stored();
      } else {
        health_->Reached();
      }
    }
    for (std::size_t index = 0; index < jobs.size(); ++index) {
      if (responses[index]) {
        jobs[index].Respond(std::move(*responses[index]));
      } else if (jobs[index].Respond) {
        PutOff(jobs[index]);
      }
    }
  }
}

bool Workers::TakeTidyingTurn() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  auto last = tidiedAt_.load();
  const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(TidyingInterval).count();
  return now - last >= interval && tidiedAt_.compare_exchange_strong(last, now);
}

void Workers::Tidy(Connection& db, bool& failing) {
  try {
    tidy_(db);
    failing = false;
  } catch (const Contended&) {
    // Another writer is at it; what is left waits for the next time.
  } catch (const std::exception& error) {
    // Told once while it keeps failing, as the database is likely away; nothing is lost meanwhile.
    if (!std::exchange(failing, true)) Log::Warning("Counting the leaderboards' moves failed: {}", error.what());
  }
}

void Workers::PutOff(Job& job) {
  if (++job.Tries >= MaxTries)
    return job.Respond(ErrorResponse(ErrorCode::Unavailable, "The server is busy; try again soon"));
  // At the front, so that it goes into the next commit, after the one whose locks it waited for.
  const std::lock_guard lock(mutex_);
  waitingBytes_ += job.Body.size();
  waiting_.push_front(std::move(job));
}

std::vector<Job> Workers::WaitForJobs(Sleeper& me, bool tidyingOwed) {
  std::unique_lock lock(mutex_);
  const auto tidyingDue = std::chrono::steady_clock::now() + TidyingInterval;
  while (!stopping_ && waiting_.empty()) {
    me.Woken = false;
    sleeping_.push_back(&me);
    const auto woken = [&me] { return me.Woken; };
    if (tidyingOwed) {
      if (!me.Called.wait_until(lock, tidyingDue, woken)) {
        std::erase(sleeping_, &me);
        break;
      }
    } else {
      me.Called.wait(lock, woken);
    }
  }
  std::vector<Job> jobs;
  for (; !waiting_.empty() && jobs.size() < jobsAtOnce_; waiting_.pop_front()) {
    waitingBytes_ -= waiting_.front().Body.size();
    jobs.push_back(std::move(waiting_.front()));
  }
  return jobs;
}

std::vector<std::optional<Response>> Workers::RunAll(Connection& db, std::vector<Job>& jobs, bool careful,
                                                     std::vector<Push>& ends, bool snapshot) {
  std::vector<std::optional<Response>> responses;
  const auto runEach = [&] {
    for (Job& job : jobs) {
      if (jobs.size() == 1) {
        responses.push_back(Run(db, job, ends));
      } else {
        responses.push_back(careful ? RunInSavepoint(db, job, ends) : RunShared(db, job, ends));
      }
    }
  };
  try {
    if (lane_ == Lane::Slow) {
      runEach();
    } else {
      const bool single = !snapshot && jobs.front().Target != nullptr && jobs.front().Target->SingleRead;
      db.Transaction(lane_ == Lane::Write ? Access::Write : single ? Access::SingleRead : Access::Read, runEach);
    }
  } catch (const NeedsSnapshot&) {
    // Only single reads throw it, one job at a time, before they answered.
    return RunAll(db, jobs, careful, ends, true);
  } catch (const NeedsWriting&) {
    // Only reads throw it, one job at a time.
    writers_->Submit(std::move(jobs.front()));
    responses.assign(1, std::nullopt);
  } catch (const Contended&) {
    if (!careful) throw;
    responses.assign(jobs.size(), std::nullopt);
    ends.clear();
  } catch (const DatabaseError&) {
    if (!careful) throw;
    responses = RefuseAll(jobs);
    ends.clear();
  } catch (const std::exception& error) {
    // What a write asked without waiting is heard at the commit, where it is not known whose refusal it was.
    if (!careful) throw DatabaseError(error.what());
    responses = RefuseAll(jobs);
    ends.clear();
  }
  return responses;
}

std::vector<std::optional<Response>> Workers::RefuseAll(const std::vector<Job>& jobs) const {
  const auto writes = std::ranges::count_if(jobs, [](const Job& job) { return !job.Probe; });
  return std::vector<std::optional<Response>>(
      jobs.size(),
      ResponseToCurrentException(
          {.Health = health_, .Writing = lane_ == Lane::Write, .Writes = static_cast<std::uint64_t>(writes)}));
}

std::optional<Response> Workers::RunInSavepoint(Connection& db, Job& job, std::vector<Push>& ends) {
  std::optional<Response> response;
  // A job that is undone ends no sessions.
  const std::size_t endsBefore = ends.size();
  db.Execute("SAVEPOINT job");
  try {
    response = Run(db, job, ends);
    // What the job left waiting must succeed before it is answered.
    db.Flush();
  } catch (const Contended&) {
    response.reset();
    db.Execute("ROLLBACK TO SAVEPOINT job");
  } catch (const std::exception&) {
    response = ResponseToCurrentException({.Health = health_, .Writing = true, .Writes = job.Probe ? 0U : 1U});
    db.Execute("ROLLBACK TO SAVEPOINT job");
  }
  if (!response || response->Status != 200) ends.resize(endsBefore);
  db.Execute("RELEASE SAVEPOINT job");
  return response;
}

std::optional<Response> Workers::RunShared(Connection& db, Job& job, std::vector<Push>& ends) {
  // A savepoint for each write is two more statements and a transaction within the transaction, for each write, to
  // undo what is rare: a handler that refuses after it wrote. Such a refusal undoes the whole commit instead.
  const std::size_t endsBefore = ends.size();
  std::uint64_t handlerFrom = 0;
  try {
    return Run(db, job, ends, &handlerFrom);
  } catch (const DatabaseError&) {
    throw;
  } catch (const std::exception&) {
    if (db.Statements() != handlerFrom) throw DatabaseError("A write was refused after it wrote");
    ends.resize(endsBefore);
    return ResponseToCurrentException({.Health = health_, .Writing = true});
  }
}

Response Workers::Run(Connection& db, const Job& job, std::vector<Push>& ends, std::uint64_t* handlerFrom) const {
  if (job.Task) {
    job.Task(db);
    return {};
  }
  Call call{.Env = env_,
            .Db = db,
            .Now = env_.Clock(),
            .UserId = job.UserId,
            .ReadOnly = lane_ == Lane::Read,
            .Write = [this](const auto& task) { writers_->RunAndWait(task); }};
  // A player's own rows are written by one request at a time, on whichever server.
  if (lane_ == Lane::Write && !job.UserId.empty()) db.Lock("user:" + job.UserId);
  if (handlerFrom != nullptr) *handlerFrom = db.Statements();
  Response response{.Body = job.Target->Run(call, job.Body), .ContentType = job.Target->ContentType};
  for (Push& push : call.Pushes) {
    db.Publish(Protocol::Encode(push));
    if (push.EndsSessionsAt != 0) ends.push_back(std::move(push));
  }
  return response;
}

}  // namespace Crownspire::Server
