#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "base/date_time.h"
#include "protocol/limits.h"

namespace Crownspire::Server {

/// The files in the data folder. The second holds the key that clients must be given.
constexpr const char* SqliteFileName = "crownspire.sqlite";
constexpr const char* ServerKeyFileName = "server.key";

/// How wrong passphrases are held back. A wait begins once the free tries are used up, and doubles with each wrong one
/// after it. A name or an address that stays quiet for the longest wait starts afresh; a right passphrase frees its
/// name.
struct SignInLimits {
  int TriesPerName = 5;
  /// Higher, since players behind one router or proxy share an address.
  int TriesPerAddress = 30;
  std::chrono::seconds FirstWait{2};
  std::chrono::seconds LongestWait{900};
};

/// The network threads of a server that many players share, on a machine with this many cores: one such thread was
/// what held back the cheap requests while the database and the workers still had cores to spare.
int NetworkThreadsFor(unsigned cores);

struct ServerOptions {
  std::string DataFolder;
  std::string Host = "127.0.0.1";
  /// Zero takes a free port.
  std::uint16_t Port = 0;
  /// A "postgresql://" address; empty keeps the data in SQLite, in the data folder.
  std::string DatabaseUrl;
  /// Whether players can sign in with a name and a passphrase.
  bool IdentityService = false;
  /// The time in UTC. It is called from several of the server's threads at once.
  std::function<DateTime()> Clock = DateTime::SystemNow;
  /// Hears that the SQLite file was damaged: it has been set aside under the name given, and a fresh one begun. Without
  /// it, such a file stops the server from starting.
  std::function<void(const std::string& setAsideAs)> OnDamagedData;
  /// The threads that read requests and write replies. The game's own server, with one player, has one; the standalone
  /// server `NetworkThreadsFor` its machine.
  int NetworkThreads = 1;
  /// The real time that a connection may take over one request, or stay idle between two.
  std::chrono::milliseconds StallLimit{30'000};
  SignInLimits SignIns;

  /// Months of tower and challenge boards kept, the current one included; players see only the current one. 0 keeps
  /// every month.
  int BoardMonthsKept = 3;
  /// The newest messages of each clan that are kept, which is as many as a player can ask for. 0 keeps them all.
  int ChatMessagesKept = Protocol::MaxPageSize;
  /// The real time between two passes that delete what is no longer kept. The first comes a second after the start.
  std::chrono::milliseconds PruneInterval{3'600'000};
};

}  // namespace Crownspire::Server
