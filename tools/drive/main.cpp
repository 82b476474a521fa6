/*
 * Reads the options, plays one script through a player and turns the outcome into the exit code. A
 * played script gives 0 if no step failed and no unexpected error is left in the log after
 * quitting, and otherwise 1. Exceptions end in the handler of the function itself, which prints
 * them.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "drive/inspector.h"
#include "drive/player.h"
#include "drive/script.h"

using namespace Crownspire;

int main(int argc, char** argv) try {
  Drive::PlayerOptions options;
  std::string size;
  std::string path;
  bool verbose = false;

  CLI::App app("Plays Crownspire from a script, with no window. The commands are in docs/testing.md.");
  app.add_option("--data-dir", options.DataFolder, "Where the saves live; a temporary folder by default");
  app.add_option("--size", size, "The screen in pixels; 540x960 by default")->type_name("WxH");
  app.add_option("--seed", options.Seed, "The seed of all that is random");
  app.add_option("--language", options.Language, "The language of a first launch");
  app.add_option("--server", options.ServerUrl, "A server to use instead of the embedded one")->type_name("URL");
  app.add_flag("--verbose", verbose, "Show the whole log");
  app.add_option("SCRIPT", path, "The script, or - for standard input")->required();
  CLI11_PARSE(app, argc, argv);
  if (!size.empty()) std::tie(options.Width, options.Height) = ParseSize(size);
  if (!verbose) Log::SetConsoleLevel(Log::Level::Warning);

  std::ifstream file;
  if (path != "-") file.open(path);
  if (path != "-" && !file) throw std::runtime_error("Can't read " + path);

  Drive::Player player(options);
  try {
    Drive::RunScript(player, path == "-" ? std::cin : file);
  } catch (const Drive::StepFailed&) {
    // The screen has to be described here, before the exception goes on: unwinding to the outer
    // handler destroys the player, and the object tree with it.
    if (player.IsRunning()) std::cerr << "The screen:\n" << Drive::DescribeScreen();
    throw;
  }
  // Quitting comes before the last look at the errors, so that those logged while closing count
  // too.
  player.Quit();
  return player.TakeErrors().empty() ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "crownspire-drive: " << error.what() << '\n';
  return 1;
}
