/*
 * Turns the command line into `ServerOptions` and runs the server until SIGTERM or SIGINT arrives.
 * `Main` binds each flag to a field of the options, so parsing fills them in place and a flag left
 * out keeps its default. The listen address is split up afterwards, and only then is the server
 * built. An exception from any step after the parsing is logged and becomes exit status 1; an
 * ordered stop gives 0.
 */
#include <signal.h>
#include <CLI/CLI.hpp>

#include <thread>
#include <utility>

#include "base/log.h"
#include "base/numbers.h"
#include "server/core/descriptors.h"
#include "server/game_server.h"

namespace Crownspire::Server {
namespace {

// Splits at the last colon, so that an IPv6 host may hold colons itself: "[::1]:7350" gives the
// host "::1" and the port 7350. With no colon at all, `colon + 1` wraps round to 0 and the whole
// text is tried as a port, which does no harm because the check below refuses it. Port 0 passes,
// 65536 doesn't.
void ReadListenAddress(const std::string& address, ServerOptions& options) {
  const auto colon = address.rfind(':');
  const auto port = ParseInt(address.substr(colon + 1));
  if (colon == std::string::npos || colon == 0 || !port || !std::in_range<std::uint16_t>(*port)) {
    throw std::runtime_error("--listen needs HOST:PORT, such as 127.0.0.1:7350");
  }
  options.Host = address.substr(0, colon);
  std::erase_if(options.Host, [](char c) { return c == '[' || c == ']'; });
  options.Port = static_cast<std::uint16_t>(*port);
}

void ServeUntilStopped(const ServerOptions& options) {
  // Blocked before any thread starts, so that only sigwait receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // The server's threads inherit the mask set above. It lives until this function returns, so its
  // destructor runs on this thread after the signal, not inside a signal handler.
  const GameServer server(options);
  Log::Info("Listening on {} (the key for clients is in {}/{})", server.Url(), options.DataFolder, ServerKeyFileName);
  int received = 0;
  sigwait(&stopSignals, &received);
  Log::Info("Stopping");
}

int Main(int argc, char** argv) {
  ServerOptions options;
  std::string address = "127.0.0.1:7350";
  CLI::App app("The Crownspire server: accounts, cloud saves, leaderboards, clans and chat.");
  app.add_option("--data-dir", options.DataFolder, "The folder for the server's data")->type_name("DIR")->required();
  app.add_option("--listen", address, "Where to listen; port 0 takes a free one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  app.add_option("--database", options.DatabaseUrl, "Keep the data in PostgreSQL, which several servers can share")
      ->type_name("postgresql://...");
  app.add_flag("--identity", options.IdentityService, "Let players sign in with a name and a passphrase");
  SignInLimits& limits = options.SignIns;
  app.add_option("--sign-in-tries", limits.TriesPerName, "Wrong passphrases for one name before the waits begin")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--sign-in-address-tries", limits.TriesPerAddress,
                 "Wrong passphrases from one address before its waits begin")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--sign-in-wait", limits.FirstWait, "The first wait in seconds; each wrong try after it doubles it")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--sign-in-longest-wait", limits.LongestWait,
                 "The longest wait in seconds; quiet for this long, a name or an address starts afresh")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--keep-board-months", options.BoardMonthsKept,
                 "Months of tower and challenge boards kept, this one included; 0 keeps all")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  app.add_option("--keep-chat-messages", options.ChatMessagesKept, "Newest messages kept in each clan; 0 keeps all")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  // Set before the option is added, because `capture_default_str` copies the value of that moment
  // into the help text.
  options.NetworkThreads = NetworkThreadsFor(std::thread::hardware_concurrency());
  app.add_option("--network-threads", options.NetworkThreads, "Threads that read requests and write replies")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  // On bad arguments, and for --help, this macro returns from `Main` with CLI11's exit status, so
  // nothing below runs.
  CLI11_PARSE(app, argc, argv);

  try {
    ReadListenAddress(address, options);
    AllowManyConnections();
    ServeUntilStopped(options);
    return 0;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
  }
}

}  // namespace
}  // namespace Crownspire::Server

int main(int argc, char** argv) {
  return Crownspire::Server::Main(argc, argv);
}
