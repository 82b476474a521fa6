/*
 * Holds the requests by which players list, join, leave and manage clans, each with a fixed path
 * of its own. None has a ProcedureId, so PathOf returns Path as it stands. Where the Reply is
 * Empty, decoding still demands a JSON object: {} passes, a list throws.
 */
#pragma once

#include "protocol/codec.h"

namespace Crownspire::Protocol {

/// A clan as the membership operations see it.
struct Group {
  std::string Id{};
  std::string Name{};

  void Visit(Fields& field) {
    field("Id", Id);
    field("Name", Name);
  }
};

struct GroupList {
  std::vector<Group> Groups{};

  void Visit(Fields& field) { field("Groups", Groups); }
};

/// The reply holds one group at most.
struct ListMyGroups {
  static constexpr std::string_view Path = "/v1/groups/mine";
  using Reply = GroupList;

  void Visit(Fields&) {}
};

struct JoinGroup {
  static constexpr std::string_view Path = "/v1/groups/join";
  using Reply = Empty;

  std::string GroupId{};

  // Writing leaves no member out, so a GroupId that was not set is sent as an empty text.
  void Visit(Fields& field) { field("GroupId", GroupId); }
};

struct LeaveGroup {
  static constexpr std::string_view Path = "/v1/groups/leave";
  using Reply = Empty;

  std::string GroupId{};

  void Visit(Fields& field) { field("GroupId", GroupId); }
};

struct PromoteGroupUser {
  static constexpr std::string_view Path = "/v1/groups/promote";
  using Reply = Empty;

  std::string GroupId{};
  std::string UserId{};

  void Visit(Fields& field) {
    field("GroupId", GroupId);
    field("UserId", UserId);
  }
};

struct KickGroupUser {
  // The body has the same keys as PromoteGroupUser's, so the path alone tells a kick from a
  // promotion.
  static constexpr std::string_view Path = "/v1/groups/kick";
  using Reply = Empty;

  std::string GroupId{};
  std::string UserId{};

  void Visit(Fields& field) {
    field("GroupId", GroupId);
    field("UserId", UserId);
  }
};

struct DeleteGroup {
  static constexpr std::string_view Path = "/v1/groups/delete";
  using Reply = Empty;

  std::string GroupId{};

  void Visit(Fields& field) { field("GroupId", GroupId); }
};

}  // namespace Crownspire::Protocol
