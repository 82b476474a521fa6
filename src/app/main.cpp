#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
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
  Window window(width, height, UserFolders::ConfigFor(options.DataFolder) + "/window.json");
  Game game(options);
  window.Run(game.GetRuntime());
  return 0;
} catch (const std::exception& error) {
  std::cerr << "crownspire: " << error.what() << '\n';
  return 1;
}
