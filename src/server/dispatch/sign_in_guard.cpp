#include "server/dispatch/sign_in_guard.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Crownspire::Server {
namespace {

// Tallies that have nothing to hold back any more are dropped once there are this many.
constexpr std::size_t TalliesKept = 10'000;
// The doubling stops here, long before it could overflow.
constexpr int MostDoublings = 30;

double SecondsOf(std::chrono::seconds span) {
  return static_cast<double>(span.count());
}

int SecondsUntil(DateTime then, DateTime now) {
  return std::max(1, static_cast<int>(std::ceil((then - now).TotalSeconds())));
}

}  // namespace

bool SignInGuard::Admit(const std::string& nameKey, const std::string& address, DateTime now, Turn turn, bool mayWait) {
  int wait = 0;
  {
    const std::lock_guard lock(mutex_);
    Tally& name = TallyOf(names_, nameKey, now);
    wait = WaitFor(name, address, now);
    // The try under way may yet start a wait, so this one is judged once that one is over.
    if (wait == 0 && name.Trying) {
      if (!mayWait || name.Queue.size() >= MostWaiting) return false;
      name.Queue.push_back({address, std::move(turn)});
      return true;
    }
    if (wait == 0) name.Trying = true;
  }
  turn(wait);
  return true;
}

void SignInGuard::Finish(const std::string& nameKey, const std::string& address, Outcome outcome, DateTime now) {
  std::vector<std::pair<Turn, int>> turns;
  {
    const std::lock_guard lock(mutex_);
    Tally& name = TallyOf(names_, nameKey, now);
    name.Trying = false;
    if (outcome == Outcome::Right) {
      // Nothing of the address is forgiven, or one's own account would unlock guessing at everyone else's.
      name.Wrong = 0;
      name.WaitUntil = {};
    } else if (outcome == Outcome::Wrong) {
      CountWrong(name, limits_.TriesPerName, now);
      CountWrong(TallyOf(addresses_, address, now), limits_.TriesPerAddress, now);
    }
    // Those that must now wait are told so at once; the first that may go ahead holds back the rest again.
    while (!name.Trying && !name.Queue.empty()) {
      Waiting next = std::move(name.Queue.front());
      name.Queue.pop_front();
      const int wait = WaitFor(name, next.Address, now);
      if (wait == 0) name.Trying = true;
      turns.emplace_back(std::move(next.Give), wait);
    }
    if (!name.Trying && name.Wrong == 0) names_.erase(nameKey);
    if (names_.size() > TalliesKept) Forget(names_, now);
    if (addresses_.size() > TalliesKept) Forget(addresses_, now);
  }
  // Outside the lock, since a turn may submit work or answer at once.
  for (auto& [turn, wait] : turns) turn(wait);
}

int SignInGuard::WaitFor(const Tally& name, const std::string& address, DateTime now) {
  const Tally& from = TallyOf(addresses_, address, now);
  const DateTime until = std::max(name.WaitUntil, from.WaitUntil);
  return until > now ? SecondsUntil(until, now) : 0;
}

SignInGuard::Tally& SignInGuard::TallyOf(Tallies& tallies, const std::string& key, DateTime now) {
  Tally& tally = tallies[key];
  if (!tally.Trying && tally.Wrong > 0 && now >= tally.LastWrong.AddSeconds(SecondsOf(limits_.LongestWait)) &&
      now >= tally.WaitUntil) {
    tally = {};
  }
  return tally;
}

void SignInGuard::CountWrong(Tally& tally, int freeTries, DateTime now) const {
  ++tally.Wrong;
  tally.LastWrong = now;
  const int beyond = tally.Wrong - freeTries + 1;
  if (beyond <= 0) return;
  const double wait = std::min(SecondsOf(limits_.FirstWait) * std::exp2(std::min(beyond - 1, MostDoublings)),
                               SecondsOf(limits_.LongestWait));
  tally.WaitUntil = now.AddSeconds(wait);
}

void SignInGuard::Forget(Tallies& tallies, DateTime now) const {
  std::erase_if(tallies, [&](const auto& entry) {
    const Tally& tally = entry.second;
    return !tally.Trying && tally.WaitUntil <= now &&
           (tally.Wrong == 0 || now >= tally.LastWrong.AddSeconds(SecondsOf(limits_.LongestWait)));
  });
}

}  // namespace Crownspire::Server
