/*
 * Reads the clan limits and the tower height formula from a JSON settings file into a ClanRules
 * value.
 */
#include "server/clans/clan_rules.h"

#include "base/files.h"
#include "base/json.h"

namespace Crownspire::Server {

ClanRules ClanRules::Load(const std::string& path) {
  const auto text = Files::Read(path);
  // Going on with the defaults would not do: with MaxUsersInClan at 0, Join would find every clan
  // full.
  if (!text) throw std::runtime_error("The clan settings are missing: " + path);
  const Json json = Json::Parse(*text, "ClanSettings");
  return {.MaxUsersInClan = json["MaxUsersInClan"].AsInt(),
          .NameMinLength = json["NameMinLenght"].AsInt(),
          .NameMaxLength = json["NameMaxLength"].AsInt(),
          .MottoMinLength = json["MottoMinLength"].AsInt(),
          .MottoMaxLength = json["MottoMaxLength"].AsInt(),
          .MessageMaxLength = json["MessageMaxLength"].AsInt(),
          .TargetTowerHeight = json["TargetTowerHeight"].As<Utils::Formula>()};
}

}  // namespace Crownspire::Server
