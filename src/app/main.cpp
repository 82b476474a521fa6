#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "app/startup_failure.h"
#include "base/build_info.h"
#include "base/log.h"
#include "engine/platform/window.h"
#include "engine/prefs/user_folders.h"

using namespace Crownspire;

int main(int argc, char** argv) try {
  GameOptions options{.ForPlayer = true, .Seed = std::random_device()()};
  std::string size;

  CLI::App app("Crownspire: build five cities and stack their towers.");
  app.set_version_flag("--version", "Crownspire " + std::string(BuildInfo::Version()));
  app.add_option("--data-dir", options.DataFolder, "Keep saves and settings in this folder")->type_name("DIR");
  app.add_option("--size", size, "The window's size in pixels; it fits the desktop by default")->type_name("WxH");
  app.add_option("--server", options.ServerUrl, "Play on this server instead of the game's own")->type_name("URL");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("crownspire: {} (see --help)\n", error.what());
  });
  CLI11_PARSE(app, argc, argv);
  if (!BuildInfo::IsDevelopment()) Log::SetConsoleLevel(Log::Level::Warning);

  const auto [width, height] = size.empty() ? std::pair(0, 0) : ParseSize(size);
  // Started from the desktop, the game has no terminal: what stops it before its window opens must be shown.
  std::optional<Window> window;
  std::optional<Game> game;
  try {
    window.emplace(width, height, UserFolders::ConfigFor(options.DataFolder) + "/window.json");
    game.emplace(options);
    UserFolders::Listen();
  } catch (const UserFolders::TakenError& error) {
    // The game that has the folders comes forward, which is what the player wanted of this one.
    if (error.AskedToShow()) throw;
    window.reset();
    ReportStartupFailure(error.what());
    return 1;
  } catch (const std::exception& error) {
    // An empty window behind the message would only puzzle.
    window.reset();
    ReportStartupFailure(error.what());
    return 1;
  }
  window->Run(game->GetRuntime());
  return 0;
} catch (const std::exception& error) {
  std::cerr << "crownspire: " << error.what() << '\n';
  return 1;
}
