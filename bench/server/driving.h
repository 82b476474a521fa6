#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

/// Putting load on a loopback port. Any reply but 200 throws, so a refusal can never pass for speed.
namespace Crownspire::Load {

class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Gives the bytes of the request with this number. It is called from several threads.
using RequestMaker = std::function<std::string(int number)>;

/// Sends one request and gives the body of its reply.
std::string Exchange(std::uint16_t port, const std::string& request);

/// Replies a second, with one request under way on each connection.
double MeasureRate(std::uint16_t port, int connections, double seconds, const RequestMaker& makeRequest);

/// The 99th percentile of the time to a reply, in milliseconds, one request after another.
double MeasureSlowest(std::uint16_t port, int requests, const RequestMaker& makeRequest);

}  // namespace Crownspire::Load
