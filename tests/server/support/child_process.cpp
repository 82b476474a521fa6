/*
 * Starts programs beside the test with fork and execv, sends their output to a log file, and reads
 * their state back from that log and from /proc. The log is also how a test learns that a program
 * is ready: WaitForOutput polls it for a text. A server process is built on this, taking its URL
 * from the log and its key from the data folder. The process id is zero once the program has been
 * waited for, which keeps later calls from signalling it.
 */
#include "server/support/child_process.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "base/files.h"
#include "base/text.h"
#include "server/server_options.h"

namespace Crownspire::Testing {
namespace {

using namespace std::chrono_literals;

std::string ServerProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("crownspire-server");
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, std::string logFile, const char* user)
    : logFile_(std::move(logFile)) {
  // These point into the strings of `arguments`, which must not change before execv has read them.
  // The list has to end with a null.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // Looked up before the fork, because the child of a program with several threads may call only
  // async-signal-safe functions until it execs.
  const passwd* account = user != nullptr ? getpwnam(user) : nullptr;
  // O_CLOEXEC closes this descriptor in the new program, but the copies that dup2 makes don't
  // inherit the flag and stay open. O_TRUNC drops the log of an earlier run.
  const int log = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  id_ = fork();
  if (id_ == 0) {
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    // The group comes first: after setuid the process no longer has the right to change it.
    if (account != nullptr && (setgid(account->pw_gid) != 0 || setuid(account->pw_uid) != 0)) _exit(126);
    // Has to follow setuid, since Linux clears this setting when the user changes. The signal is
    // sent when the thread that forked ends, even if the test program goes on.
    prctl(PR_SET_PDEATHSIG, SIGQUIT);
    execv(argv[0], argv.data());
    // Reached only if execv failed. Unlike exit, _exit doesn't run the test's exit handlers or
    // flush its buffers a second time.
    _exit(127);
  }
  close(log);
  if (id_ < 0) throw std::runtime_error("Can't start " + arguments[0]);
}

ChildProcess::~ChildProcess() {
  if (id_ > 0) Stop(SIGINT);
}

std::string ChildProcess::WaitForOutput(const std::string& text) const {
  for (auto waited = 0ms; waited < 60s; waited += 10ms) {
    const std::string output = Output();
    // The final line break shows that the last line is complete, so a half-written word isn't
    // taken. "Listening on X\n" gives "X"; when the text ends its line, the result is empty.
    if (const auto at = output.find(text); at != std::string::npos && output.ends_with('\n')) {
      const std::string rest = output.substr(at + text.size());
      return rest.substr(0, rest.find_first_of(" \n"));
    }
    std::this_thread::sleep_for(10ms);
  }
  throw std::runtime_error("Waited in vain for \"" + text + "\" in:\n" + Output());
}

std::string ChildProcess::Output() const {
  return Files::Read(logFile_).value_or("");
}

double ChildProcess::ResidentMegabytes() const {
  double totalPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/" + std::to_string(id_) + "/statm") >> totalPages >> residentPages;
  // statm counts in pages: 2560 pages of 4096 bytes are about 10.5 megabytes.
  return residentPages * getpagesize() / 1e6;
}

double ChildProcess::CpuSeconds() const {
  const std::string stat = Files::Read("/proc/" + std::to_string(id_) + "/stat").value_or("");
  // The name in brackets may hold spaces; the fields after it are numbered from the state, the third.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  // Skips fields 3 to 13, so that the next two are 14 and 15, the user and system time in clock
  // ticks. At 100 ticks a second, 250 ticks are 2.5 seconds.
  for (int number = 3; number < 14 && fields >> field; ++number) {
  }
  double user = 0;
  double system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int ChildProcess::Wait() {
  int status = 0;
  // The id is cleared because the system may give it to another process once this one has been
  // waited for.
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::Stop(int signal) {
  // kill takes 0 for the caller's own process group and -1 for every process it may signal, so
  // neither may get that far.
  if (id_ <= 0) throw std::logic_error("The program has ended already");
  kill(id_, signal);
  return Wait();
}

namespace {

std::vector<std::string> ServerCommand(const std::string& folder, const std::string& databaseUrl,
                                       const std::vector<std::string>& options) {
  std::vector<std::string> command{ServerProgram(), "--data-dir", folder,     "--listen",
                                   "127.0.0.1:0",   "--database", databaseUrl};
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

}  // namespace

// The order matters: the base starts the program, Url waits until it listens, and only then is the
// key file read. Members are initialized as declared, so Url must stay ahead of ServerKey in the
// class.
ServerProcess::ServerProcess(const std::string& folder, const std::string& databaseUrl,
                             const std::vector<std::string>& options)
    : ChildProcess(ServerCommand(folder, databaseUrl, options), folder + "/server.log"),
      Url(WaitForOutput("Listening on ")),
      ServerKey(Strings::Trim(Files::Read(folder + "/" + Server::ServerKeyFileName).value())) {}

}  // namespace Crownspire::Testing
