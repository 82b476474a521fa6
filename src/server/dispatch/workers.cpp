#include "server/dispatch/workers.h"

#include "server/dispatch/error_response.h"

namespace Crownspire::Server {
namespace {

constexpr std::size_t MaxWaitingBytes = 64 << 20;

struct LaneShape {
  int Threads;
  std::size_t JobsAtOnce;
  std::size_t MaxWaiting;
};

LaneShape ShapeOf(Lane lane) {
  // The writes that are waiting share one commit, and so one wait for the disk.
  if (lane == Lane::Write) return {.Threads = 1, .JobsAtOnce = 64, .MaxWaiting = 4096};
  if (lane == Lane::Read) return {.Threads = 6, .JobsAtOnce = 1, .MaxWaiting = 4096};
  return {.Threads = 1, .JobsAtOnce = 1, .MaxWaiting = 32};
}

}  // namespace

Workers::Workers(Lane lane, Database& database, const Environment& env, Poster post, EndsListener onEnds)
    : lane_(lane), env_(env), post_(std::move(post)), onEnds_(std::move(onEnds)) {
  // Connecting may throw, so it is over before any thread starts.
  std::vector<std::unique_ptr<Connection>> connections(ShapeOf(lane).Threads);
  for (auto& connection : connections) connection = database.Connect();
  for (auto& connection : connections) threads_.emplace_back([this, db = std::move(connection)] { Serve(*db); });
}

Workers::~Workers() {
  Stop();
}

void Workers::Submit(Job job) {
  std::unique_lock lock(mutex_);
  if (stopping_ || waiting_.size() >= ShapeOf(lane_).MaxWaiting || waitingBytes_ > MaxWaitingBytes) {
    lock.unlock();
    return job.Respond(ErrorResponse(ErrorCode::Unavailable, "The server is busy; try again soon"));
  }
  waitingBytes_ += job.Body.size();
  waiting_.push_back(std::move(job));
  lock.unlock();
  changed_.notify_one();
}

void Workers::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void Workers::Serve(Connection& db) {
  for (auto jobs = WaitForJobs(); !jobs.empty(); jobs = WaitForJobs()) {
    std::vector<Push> ends;
    auto responses = RunAll(db, jobs, ends);
    post_([this, done = std::move(jobs), responses = std::move(responses), ends = std::move(ends)]() mutable {
      // Every server hears of them through the database too, but this one must refuse the sessions before it replies.
      if (!ends.empty() && onEnds_) onEnds_(ends);
      for (std::size_t index = 0; index < done.size(); ++index) done[index].Respond(std::move(responses[index]));
    });
  }
}

std::vector<Job> Workers::WaitForJobs() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
  std::vector<Job> jobs;
  for (; !waiting_.empty() && jobs.size() < ShapeOf(lane_).JobsAtOnce; waiting_.pop_front()) {
    waitingBytes_ -= waiting_.front().Body.size();
    jobs.push_back(std::move(waiting_.front()));
  }
  return jobs;
}

std::vector<Response> Workers::RunAll(Connection& db, const std::vector<Job>& jobs, std::vector<Push>& ends) const {
  std::vector<Response> responses;
  const auto runEach = [&] {
    for (const Job& job : jobs) {
      responses.push_back(jobs.size() > 1 ? RunInSavepoint(db, job, ends) : Run(db, job, ends));
    }
  };
  try {
    if (lane_ == Lane::Slow) {
      runEach();
    } else {
      db.Transaction(lane_ == Lane::Write ? Access::Write : Access::Read, runEach);
    }
  } catch (const std::exception&) {
    responses.assign(jobs.size(), ResponseToCurrentException());
    ends.clear();
  }
  return responses;
}

Response Workers::RunInSavepoint(Connection& db, const Job& job, std::vector<Push>& ends) const {
  Response response;
  db.Query("SAVEPOINT job");
  try {
    response = Run(db, job, ends);
  } catch (const std::exception&) {
    response = ResponseToCurrentException();
    db.Query("ROLLBACK TO SAVEPOINT job");
  }
  db.Query("RELEASE SAVEPOINT job");
  return response;
}

Response Workers::Run(Connection& db, const Job& job, std::vector<Push>& ends) const {
  Call call{.Env = env_, .Db = db, .Now = env_.Clock(), .UserId = job.UserId};
  Response response{.Body = job.Target->Run(call, job.Body), .ContentType = job.Target->ContentType};
  for (Push& push : call.Pushes) {
    db.Publish(Protocol::Encode(push));
    if (push.EndsSessionsAt != 0) ends.push_back(std::move(push));
  }
  return response;
}

}  // namespace Crownspire::Server
