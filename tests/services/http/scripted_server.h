#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Crownspire::Testing {

/// A loopback server that answers each request with the same bytes, whatever they are, and then hangs up.
class ScriptedServer {
 public:
  /// With no reply it stays silent. With a certificate file it speaks TLS, as "localhost", and writes the
  /// self-signed certificate there.
  explicit ScriptedServer(std::string reply, const std::string& certificateFile = {});
  ~ScriptedServer();

  /// Such as ":41234".
  const std::string& PortSuffix() const { return portSuffix_; }
  /// Returns once a request's head has come in, which the client sends only when it has seen its connection taken.
  void WaitForRequest() const;

 private:
  int listener_;
  std::string portSuffix_;
  std::atomic<int> requests_ = 0;
  std::thread thread_;
};

}  // namespace Crownspire::Testing
