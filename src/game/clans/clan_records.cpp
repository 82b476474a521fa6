/*
 * Derives what the game needs from the raw clan records: times, roles and ranked lists. The
 * getters for the motto, challenge and sub-admins go through ParseMetadata, which decodes the
 * metadata text once and keeps the result in the record.
 */
#include "game/clans/clan_records.h"

#include <algorithm>
#include <functional>

#include "base/log.h"
#include "game/online/client/nakama_client.h"

namespace Crownspire::Clans {
namespace {

DateTime FromUnixMilliseconds(double milliseconds) {
  return DateTime::FromUnixSeconds(milliseconds / 1000);
}

}  // namespace

std::string MyUserId() {
  const Protocol::User* self = Cloud::NakamaClient::Self();
  return self != nullptr ? self->Id : "";
}

DateTime ClanInfo::ChallengeUpdated() const {
  return FromUnixMilliseconds(ParseMetadata().ChallengeUpdated);
}

// An id that is neither the owner nor a sub-admin counts as a Member, even if it isn't in the clan
// at all.
ClanMemberRole ClanInfo::GetPlayerRole(const std::string& userId) const {
  if (userId == AdminId) return ClanMemberRole::Admin;
  return std::ranges::count(SubAdminIds(), userId) > 0 ? ClanMemberRole::SubAdmin : ClanMemberRole::Member;
}

const ClanInfoMetadata& ClanInfo::ParseMetadata() const {
  if (metadata_) return *metadata_;
  // Defaults go in before the parsing, so unreadable metadata leaves them in place and isn't
  // parsed or logged again for this record.
  metadata_.emplace();
  try {
    Json json = Protocol::ParseUntrusted(Metadata);
    // Some servers can't tell an empty list from an empty object.
    if (json["SubAdminIds"] == Json::Object()) json.Set("SubAdminIds", Json::Array());
    metadata_ = Protocol::Decode<ClanInfoMetadata>(json.Dump());
  } catch (const JsonError& error) {
    Log::Warning("The metadata of clan {} is unreadable: {}", Id, error.what());
  }
  return *metadata_;
}

DateTime ClanUser::TowerChallengeTime() const {
  return FromUnixMilliseconds(static_cast<double>(ChallengeTime));
}

ClanUsers RankUsers(ClanUsers users, const ClanInfo& clan, RankBy measure) {
  // The sort is stable, so equal members keep their incoming order but still get different
  // numbers: 50, 80, 80 becomes 80 as 1, 80 as 2 and 50 as 3.
  std::ranges::stable_sort(users, std::greater(), [measure](const ClanUser& user) -> double {
    return measure == RankBy::Prestige ? user.Prestige : user.TowerValue;
  });
  int number = 0;
  for (ClanUser& user : users) {
    user.Number = ++number;
    user.Role = clan.GetPlayerRole(user.Id);
  }
  return users;
}

}  // namespace Crownspire::Clans
