#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/date_time.h"
#include "server/server_options.h"

namespace Crownspire::Server {

/// Holds back the guessing of passphrases, by name and by address, before any slow hashing is spent on it. One try
/// at a time goes ahead for a name, so a flood against one name takes no room from the others; a try that comes while
/// another of its name is under way waits for it, and is then judged as if it had come alone. Safe from any thread.
class SignInGuard {
 public:
  /// The tries of one name that may wait for the one under way; each costs them one more hashing of waiting.
  static constexpr std::size_t MostWaiting = 4;

  explicit SignInGuard(const SignInLimits& limits) : limits_(limits) {}

  /// Told zero when the try may go ahead, and then it must be finished; otherwise the whole seconds to wait.
  using Turn = std::function<void(int waitSeconds)>;
  /// Gives the try its turn at once, or on the thread that finishes the try under way for its name. False, with no
  /// turn at all, when as many tries of the name wait already as may, or when the try may not wait at all.
  bool Admit(const std::string& nameKey, const std::string& address, DateTime now, Turn turn, bool mayWait = true);
  enum class Outcome { Right, Wrong, Neither };
  /// Then gives the tries that wait for this one their turns, until one goes ahead.
  void Finish(const std::string& nameKey, const std::string& address, Outcome outcome, DateTime now);

 private:
  struct Waiting {
    std::string Address;
    Turn Give;
  };
  struct Tally {
    int Wrong = 0;
    DateTime LastWrong;
    DateTime WaitUntil;
    bool Trying = false;
    /// Only while a try is under way.
    std::deque<Waiting> Queue;
  };
  using Tallies = std::unordered_map<std::string, Tally>;

  /// A tally that has been quiet for the longest wait starts afresh.
  Tally& TallyOf(Tallies& tallies, const std::string& key, DateTime now);
  /// The whole seconds that the name or the address must still wait, or zero.
  int WaitFor(const Tally& name, const std::string& address, DateTime now);
  void CountWrong(Tally& tally, int freeTries, DateTime now) const;
  void Forget(Tallies& tallies, DateTime now) const;

  SignInLimits limits_;
  std::mutex mutex_;
  Tallies names_;
  Tallies addresses_;
};

}  // namespace Crownspire::Server
