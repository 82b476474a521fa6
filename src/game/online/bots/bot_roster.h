#pragma once

#include <string>
#include <vector>

namespace Crownspire::Cloud {

/// The bots that fill a fresh prestige board.
struct BotRoster {
  /// Their logins. These are credentials, so none is shipped.
  std::vector<std::string> Ids;
  /// What each bot's record is drawn from.
  std::vector<std::string> Names;
  std::vector<std::string> Avatars;
  std::vector<std::string> Countries;

  /// These ids, with the rest from the asset "Bots".
  static BotRoster WithIds(std::vector<std::string> ids);
};

}  // namespace Crownspire::Cloud
