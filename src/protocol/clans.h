/*
 * Describes clans, their members and the procedures that find, create and change them. PathOf
 * builds the path of a request from its ProcedureId, and its Reply, where there is one, names the
 * type of the answer. Each Visit serves writing and reading alike, so a key changed there changes
 * both directions. Reading leaves a member at its default when its key is absent or null, so a
 * mismatched key raises no error.
 */
#pragma once

#include "protocol/codec.h"

namespace Crownspire::Protocol {

struct ClanInfoMetadata {
  std::string Motto{};
  int ChallengeIndex = 0;
  /// When the level was last raised, in milliseconds since 1970.
  double ChallengeUpdated = 0;
  // Reading appends to this list, so a record that already holds ids would end up with both sets;
  // Decode starts from a fresh record.
  std::vector<std::string> SubAdminIds{};

  void Visit(Fields& field) {
    field("Motto", Motto);
    field("ChallengeIndex", ChallengeIndex);
    field("ChallengeUpdated", ChallengeUpdated);
    field("SubAdminIds", SubAdminIds);
  }
};

struct ClanInfo {
  std::string Id{};
  std::string Code{};
  std::string Name{};
  std::string Location{};
  // When the key is absent this stays -1, which tells a count that did not arrive from a real 0.
  // The prestige figures and Rank work the same way.
  std::int64_t UsersCount = -1;
  double Prestige = -1;
  double PrestigeToJoin = -1;
  /// Counts from 1.
  int Rank = -1;
  std::string AdminId{};
  /// The JSON of a ClanInfoMetadata.
  std::string Metadata{};
  std::int64_t DisableTime = 0;

  void Visit(Fields& field) {
    field("Id", Id);
    field("Code", Code);
    field("Name", Name);
    field("Location", Location);
    field("UsersCount", UsersCount);
    field("Prestige", Prestige);
    field("PrestigeToJoin", PrestigeToJoin);
    field("Rank", Rank);
    field("AdminId", AdminId);
    // Travels as a string inside the JSON, so a reader has to decode it a second time to reach the
    // motto or the sub-admins.
    field("Metadata", Metadata);
    field("DisableTime", DisableTime);
  }
};

struct ClanSearchResult {
  /// Empty when no clan was found.
  std::string Id{};
  // Stays when the reply has no name, so a filled Name does not prove that a clan was found; Id
  // does.
  std::string Name = "Group Name";
  std::string Location = "INT";
  int UsersCount = 0;
  double Prestige = 0;
  int PrestigeToJoin = 0;
  std::int64_t DisableTime = 0;

  void Visit(Fields& field) {
    field("id", Id);
    field("name", Name);
    field("location", Location);
    field("userscount", UsersCount);
    field("prestige", Prestige);
    field("prestigetojoin", PrestigeToJoin);
    field("disabletime", DisableTime);
  }
};

struct ClanUser {
  std::string Id{};
  std::string DisplayName{};
  std::string Avatar{};
  std::string Location{};
  double Prestige = 0;
  /// The best challenge tower of this UTC day.
  int TowerValue = 0;
  /// The last try, in milliseconds since 1970.
  std::int64_t ChallengeTime = 0;
  /// The sum of the daily bests since Monday.
  int TowerWeek = 0;

  void Visit(Fields& field) {
    field("id", Id);
    // The key differs from the member's name, here and in some lines below: the member can be
    // renamed freely, the key cannot.
    field("fullname", DisplayName);
    field("avatar_url", Avatar);
    field("location", Location);
    field("prestige", Prestige);
    field("tower", TowerValue);
    field("challenge_time", ChallengeTime);
    field("tower_week", TowerWeek);
  }
};

// The payloads of the clan procedures. Those without a Reply answer "success".

struct FetchGroupInfo {
  static constexpr std::string_view ProcedureId = "fetch_group_info";
  using Reply = ClanInfo;

  std::string GroupId{};

  void Visit(Fields& field) { field("GroupId", GroupId); }
};

/// Finds clans with a free place that ask for no more than MinPrestige crowns.
struct FindRandomGroups {
  static constexpr std::string_view ProcedureId = "find_random_groups";
  using Reply = std::vector<ClanSearchResult>;

  int Count = 0;
  std::int64_t MinPrestige = 0;

  void Visit(Fields& field) {
    field("Count", Count);
    field("MinPrestige", MinPrestige);
  }
};

struct FindGroupByCode {
  static constexpr std::string_view ProcedureId = "find_group_by_code";
  using Reply = ClanSearchResult;

  std::string Code{};

  void Visit(Fields& field) { field("Code", Code); }
};

struct CreateGroup {
  static constexpr std::string_view ProcedureId = "create_group";
  using Reply = ClanInfo;

  std::string Name{};
  std::string Motto{};

  void Visit(Fields& field) {
    field("Name", Name);
    field("Motto", Motto);
  }
};

struct UpdateMotto {
  static constexpr std::string_view ProcedureId = "update_motto";

  std::string GroupId{};
  std::string Motto{};

  void Visit(Fields& field) {
    field("GroupId", GroupId);
    field("Motto", Motto);
  }
};

struct UpdateGroupMinPrestige {
  static constexpr std::string_view ProcedureId = "update_group_min_prestige";

  std::string GroupId{};
  int MinPrestige = 0;

  void Visit(Fields& field) {
    field("GroupId", GroupId);
    field("MinPrestige", MinPrestige);
  }
};

// The reply is a bare JSON list. ParseUntrusted refuses more than 2000 commas outside strings, and
// n users of eight members take 8n - 1: 250 users make 1999 and pass, 251 make 2007 and throw. A
// ninth member would lower the most to 222.
struct GetClanUsers {
  static constexpr std::string_view ProcedureId = "get_clan_users";
  using Reply = std::vector<ClanUser>;

  std::string GroupId{};

  void Visit(Fields& field) { field("GroupId", GroupId); }
};

struct DemoteClanUser {
  static constexpr std::string_view ProcedureId = "demote_clan_user";

  std::string GroupId{};
  std::string UserId{};

  void Visit(Fields& field) {
    field("GroupId", GroupId);
    field("UserId", UserId);
  }
};

struct ChangeClanOwner {
  static constexpr std::string_view ProcedureId = "change_clan_owner";

  std::string GroupId{};
  std::string NewAdminId{};

  void Visit(Fields& field) {
    field("GroupId", GroupId);
    field("NewAdminId", NewAdminId);
  }
};

/// The reply is the name of the day's city.
struct GetTowerForChallenge {
  static constexpr std::string_view ProcedureId = "get_tower_for_challenge";
  using Reply = std::string;

  // No key is visited, so the payload is written as {}.
  void Visit(Fields&) {}
};

}  // namespace Crownspire::Protocol
