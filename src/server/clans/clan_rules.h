#pragma once

#include <string>

#include "base/formula.h"

namespace Crownspire::Server {

/// The part of the game's "ClanSettings" that the server enforces.
struct ClanRules {
  int MaxUsersInClan = 0;
  int NameMinLength = 0;
  int NameMaxLength = 0;
  int MottoMinLength = 0;
  int MottoMaxLength = 0;
  int MessageMaxLength = 0;
  Utils::Formula TargetTowerHeight;

  static ClanRules Load(const std::string& path);
};

}  // namespace Crownspire::Server
