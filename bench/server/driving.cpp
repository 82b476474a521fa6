/*
 * Drives a server over raw connections: MeasureRate finds the requests per second of many clients
 * at once, MeasureSlowest the near-worst latency of a single one. Replies pass through
 * ReadSuccess, so a refused request ends the measurement with an exception instead of being
 * counted.
 */
#include "server/driving.h"

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <list>
#include <vector>

#include "server/support/raw_connection.h"

namespace Crownspire::Load {
namespace {

using Testing::RawConnection;

constexpr int MaxThreads = 3;

std::string ReadSuccess(const RawConnection& connection) {
  std::string reply = connection.ReadReply();
  if (!reply.starts_with("HTTP/1.1 200")) throw std::runtime_error("The server refused: " + reply);
  return reply;
}

}  // namespace

std::string Exchange(std::uint16_t port, const std::string& request) {
  const RawConnection connection(port);
  connection.Write(request);
  const std::string reply = ReadSuccess(connection);
  return reply.substr(reply.find("\r\n\r\n") + 4);
}

double MeasureRate(std::uint16_t port, int connections, double seconds, const RequestMaker& makeRequest) {
  const int threadCount = std::min(connections, MaxThreads);
  std::atomic<int> sent = 0;
  const Stopwatch watch;
  // Each client sends its next request as soon as its reply has come, whatever the others wait for.
  const auto drive = [&] {
    std::vector<std::unique_ptr<RawConnection>> mine;
    std::vector<pollfd> waits;
    while (std::ssize(mine) < connections / threadCount) {
      mine.push_back(std::make_unique<RawConnection>(port));
      // The shared counter gives each request its own number. Up to three threads call makeRequest
      // at once, so it must allow that.
      mine.back()->Write(makeRequest(sent++));
      waits.push_back({.fd = mine.back()->Descriptor(), .events = POLLIN});
    }
    std::size_t open = mine.size();
    while (open > 0) {
      if (poll(waits.data(), waits.size(), 30'000) <= 0) throw std::runtime_error("The server stopped answering");
      // Once the time is up, replies still due are read but no new requests follow, so what was
      // sent is also answered before the rate is taken.
      const bool more = watch.Seconds() < seconds;
      for (std::size_t index = 0; index < waits.size(); ++index) {
        if ((waits[index].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
        ReadSuccess(*mine[index]);
        if (more) {
          mine[index]->Write(makeRequest(sent++));
        } else {
          // poll skips negative descriptors, so the slot can stay and the indexes of waits and
          // mine keep matching.
          waits[index].fd = -1;
          --open;
        }
      }
    }
  };
  std::vector<std::future<void>> threads(threadCount);
  for (auto& thread : threads) thread = std::async(std::launch::async, drive);
  // An exception thrown in a thread is rethrown here.
  for (auto& thread : threads) thread.get();
  return sent / watch.Seconds();
}

double MeasureSlowest(std::uint16_t port, int requests, const RequestMaker& makeRequest) {
  const RawConnection connection(port);
  std::vector<double> times;
  for (int number = 0; number < requests; ++number) {
    const std::string request = makeRequest(number);
    // Started after the request is made, so that making it isn't timed.
    const Stopwatch watch;
    connection.Write(request);
    ReadSuccess(connection);
    times.push_back(watch.Seconds() * 1000);
  }
  std::ranges::sort(times);
  // With 1,000 requests this is index 990, which leaves nine slower ones out. It needs at least
  // one request.
  return times[times.size() * 99 / 100];
}

}  // namespace Crownspire::Load
