/*
 * Makes and reads the file of bot ids, and sends the bots' scores to the server. The sending is
 * asynchronous, so FillPrestigeBoard brings its own Runtime and steps it until the answer is in.
 */
#include "bots/bot_tool.h"

#include <random>
#include <thread>

#include "app/online_setup.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/core/runtime.h"
#include "game/online/bots/bot_roster.h"
#include "game/online/cloud_service.h"

namespace Crownspire::Bots {

void GenerateIds(const std::string& path, int count) {
  if (Files::Exists(path)) throw std::runtime_error(path + " exists already");
  std::string lines;
  for (int bot = 0; bot < count; ++bot) lines += Digest::RandomGuid() + '\n';
  Files::Write(path, lines);
}

std::vector<std::string> ReadIds(const std::string& path) {
  std::vector<std::string> ids;
  // A missing file reads as an empty one, so both end in the same error below. Blank lines are
  // skipped, repeated ids are kept.
  for (const std::string& line : Strings::Split(Files::Read(path).value_or(""), '\n')) {
    if (std::string id = Strings::Trim(line); !id.empty()) ids.push_back(std::move(id));
  }
  if (ids.empty()) throw std::runtime_error("There are no ids in " + path + "; --generate makes them");
  return ids;
}

int FillPrestigeBoard(const std::vector<std::string>& ids, const std::string& serverUrl) {
  App::OnlineSetup online;
  Runtime runtime({.Seed = std::random_device()()});
  online.Start(serverUrl);

  // The callback writes to this local, which is why the function stays in the loop until it is
  // set.
  std::optional<int> written;
  Cloud::CloudService::Instance()->GenerateBots(Cloud::BotRoster::WithIds(ids)).Then([&](int count) {
    written = count;
  });
  for (double before = Time::RealTime(); !written;) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double now = Time::RealTime();
    // The exchange stores the new time and returns the old one, so each step gets the real time
    // since the last.
    runtime.Step(static_cast<float>(now - std::exchange(before, now)));
  }
  return *written;
}

}  // namespace Crownspire::Bots
