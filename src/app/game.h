#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/online_setup.h"
#include "engine/core/runtime.h"

namespace Crownspire {

struct GameOptions {
  /// The user's standard folders unless it is given.
  std::string DataFolder;
  /// In place of the server in the settings file, or the embedded one.
  std::string ServerUrl;
  /// For a first launch; the desktop's language unless it is given.
  std::string FirstLanguage;
  /// Whether somebody is watching: only then do sound, links and reminders reach the desktop.
  bool ForPlayer = false;
  std::uint64_t Seed = 1;
  Time::Source Clocks = Time::Source::System();
  /// The embedded server's clock, which is read on its threads.
  std::function<DateTime()> ServerClock = DateTime::SystemNow;
};

/// One run of the game, from the loading scene on. Whoever owns it supplies the screen and steps its runtime.
class Game {
 public:
  /// Throws, with a line fit for the player, when the data folder or the settings can't be used.
  explicit Game(const GameOptions& options);
  /// Quits, which saves.
  ~Game();

  Runtime& GetRuntime() { return runtime_; }

 private:
  /// The files and devices that must be open before the runtime's first object and until its last.
  struct Surroundings {
    explicit Surroundings(const GameOptions& options);
    ~Surroundings();
  };

  Surroundings surroundings_;
  App::OnlineSetup online_;
  Runtime runtime_;
};

}  // namespace Crownspire
