#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "drive/inspector.h"
#include "drive/player.h"
#include "drive/script.h"

namespace Crownspire {

/// A test of the whole game in an empty data folder, with the player's steps at hand. Call `Launch` before reaching
/// for a manager. An error in the log that wasn't announced with `ExpectError` fails the test.
class GameTest : public testing::Test, public Drive::Player {
 protected:
  explicit GameTest(Drive::PlayerOptions options = {}) : Player(std::move(options)) {
    Log::SetConsoleLevel(Log::Level::Warning);
  }

  void TearDown() override {
    Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }

  /// Plays lines of a script.
  void Play(const std::string& script) {
    std::istringstream lines(script);
    Drive::RunScript(*this, lines);
  }
};

}  // namespace Crownspire
