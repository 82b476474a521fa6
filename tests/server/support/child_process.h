#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Crownspire::Testing {

/// A program that runs beside the test, and never outlives it.
class ChildProcess {
 public:
  /// Its output and its errors go to `logFile`. With a `user`, it runs as that user.
  ChildProcess(std::vector<std::string> arguments, std::string logFile, const char* user = nullptr);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Waits for the log to hold the text, and gives the word that follows it.
  std::string WaitForOutput(const std::string& text) const;
  std::string Output() const;
  double ResidentMegabytes() const;
  /// The processor time that it has used so far, in its own threads and the system's on its behalf.
  double CpuSeconds() const;

  /// Both give the exit code, or -1 when a signal ended the program.
  int Wait();
  int Stop(int signal);

 private:
  std::string logFile_;
  pid_t id_ = 0;
};

/// The real `crownspire-server`, on a free port.
class ServerProcess : public ChildProcess {
 public:
  /// `options` are more of its command line, such as "--identity".
  explicit ServerProcess(const std::string& folder, const std::string& databaseUrl = {},
                         const std::vector<std::string>& options = {});

  const std::string Url;
  const std::string ServerKey;
};

}  // namespace Crownspire::Testing
