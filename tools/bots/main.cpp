/*
 * Parses the command line, opens the game's folders if they are needed, makes the ids file if
 * asked to, and fills the board from it. The folders come before the filling, as without an
 * address the server is looked up through them.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bots/bot_tool.h"
#include "engine/prefs/user_folders.h"

using namespace Crownspire;

int main(int argc, char** argv) try {
  std::string idsFile;
  std::string serverUrl;
  std::string dataFolder;
  bool generate = false;
  int count = Bots::DefaultCount;

  CLI::App app("Fills Crownspire's prestige leaderboard with the scores of bots. See docs/online.md.");
  app.add_option("IDS", idsFile, "The file of the bots' ids, one a line")->required();
  CLI::Option* generating = app.add_flag("--generate", generate, "Make that file first");
  app.add_option("--count", count, "How many ids to make")->needs(generating)->check(CLI::Range(1, 100'000));
  app.add_option("--server", serverUrl, "Fill this server instead of the game's own")->type_name("URL");
  app.add_option("--data-dir", dataFolder, "The game's folder, for its settings and its own server")->type_name("DIR");
  // On a wrong option or a call for help the macro itself returns from main, before any file is
  // touched.
  CLI11_PARSE(app, argc, argv);

  // With an address of its own the tool needs nothing of the game's, which may then go on running.
  if (serverUrl.empty() || !dataFolder.empty()) UserFolders::Open(dataFolder);
  if (generate) Bots::GenerateIds(idsFile, count);
  // New ids are read back from the file too, so both ways go through the same checks.
  const std::vector<std::string> ids = Bots::ReadIds(idsFile);
  const int written = Bots::FillPrestigeBoard(ids, serverUrl);
  std::cout << written << " of " << ids.size() << " bots have a score\n";
  // A board filled only in part counts as a failure for the calling script.
  return written == std::ssize(ids) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "crownspire-bots: " << error.what() << '\n';
  return 1;
}
