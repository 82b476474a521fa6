#pragma once

#include <string>
#include <vector>

namespace Crownspire::Bots {

constexpr int DefaultCount = 420;

/// Writes new ids, one a line, into a private file. Throws when the file exists: its ids are the keys to accounts.
void GenerateIds(const std::string& path, int count = DefaultCount);
/// Throws when the file is missing or holds no id.
std::vector<std::string> ReadIds(const std::string& path);

/// Gives each bot a score on the prestige board, and tells how many got one. It takes the server as the game does, from
/// `serverUrl` or from the user's folders if they are open. No game may be running in this process.
int FillPrestigeBoard(const std::vector<std::string>& ids, const std::string& serverUrl);

}  // namespace Crownspire::Bots
