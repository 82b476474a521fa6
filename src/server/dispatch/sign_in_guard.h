#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "base/date_time.h"
#include "server/server_options.h"

namespace Crownspire::Server {

/// Holds back the guessing of passphrases, by name and by address, before any slow hashing is spent on it. One try
/// at a time goes ahead for a name, so a flood against one name takes no room from the others. Safe from any thread.
class SignInGuard {
 public:
  explicit SignInGuard(const SignInLimits& limits) : limits_(limits) {}

  /// Zero when the try may go ahead, and then it must be finished; otherwise the whole seconds to wait.
  int Admit(const std::string& nameKey, const std::string& address, DateTime now);
  enum class Outcome { Right, Wrong, Neither };
  void Finish(const std::string& nameKey, const std::string& address, Outcome outcome, DateTime now);

 private:
  struct Tally {
    int Wrong = 0;
    DateTime LastWrong;
    DateTime WaitUntil;
    bool Trying = false;
  };
  using Tallies = std::unordered_map<std::string, Tally>;

  /// A tally that has been quiet for the longest wait starts afresh.
  Tally& TallyOf(Tallies& tallies, const std::string& key, DateTime now);
  void CountWrong(Tally& tally, int freeTries, DateTime now) const;
  void Forget(Tallies& tallies, DateTime now) const;

  SignInLimits limits_;
  std::mutex mutex_;
  Tallies names_;
  Tallies addresses_;
};

}  // namespace Crownspire::Server
