#pragma once

#include "protocol/codec.h"

namespace Crownspire::Protocol {

struct User {
  std::string Id{};
  /// Made by the server and never changed.
  std::string Username{};
  std::string DisplayName{};
  /// The name of the avatar.
  std::string AvatarUrl{};
  /// The country code.
  std::string Location{};
  /// The id of the linked identity, or empty.
  std::string SocialId{};
  /// The JSON of a UserMetadata. Empty in the records of other players.
  std::string Metadata{};

  void Visit(Fields& field) {
    field("Id", Id);
    field("Username", Username);
    field("DisplayName", DisplayName);
    field("AvatarUrl", AvatarUrl);
    field("Location", Location);
    field("SocialId", SocialId);
    field("Metadata", Metadata);
  }
};

struct UserList {
  std::vector<User> Users{};

  void Visit(Fields& field) { field("Users", Users); }
};

/// The payload of "update_user_metadata".
struct UserMetadata {
  static constexpr std::string_view ProcedureId = "update_user_metadata";

  std::string FacebookId{};
  std::string Version{};
  std::string OsName{};
  std::string DeviceModel{};

  void Visit(Fields& field) {
    field("FacebookId", FacebookId);
    field("Version", Version);
    field("OsName", OsName);
    field("DeviceModel", DeviceModel);
  }
};

struct TokenReply {
  std::string Token{};

  void Visit(Fields& field) { field("Token", Token); }
};

/// The three logins carry the server key, and create the account when there is none.
struct LoginWithDevice {
  static constexpr std::string_view Path = "/v1/login/device";
  using Reply = TokenReply;

  std::string Id{};

  void Visit(Fields& field) { field("Id", Id); }
};

struct LoginWithCustomId {
  static constexpr std::string_view Path = "/v1/login/custom";
  using Reply = TokenReply;

  std::string Id{};

  void Visit(Fields& field) { field("Id", Id); }
};

struct LoginWithIdentity {
  static constexpr std::string_view Path = "/v1/login/social";
  using Reply = TokenReply;

  std::string IdentityToken{};

  void Visit(Fields& field) { field("IdentityToken", IdentityToken); }
};

struct GetAccount {
  static constexpr std::string_view Path = "/v1/account/get";
  using Reply = User;

  void Visit(Fields&) {}
};

/// An empty field is left as it is.
struct UpdateAccount {
  static constexpr std::string_view Path = "/v1/account/update";
  using Reply = Empty;

  std::string DisplayName{};
  std::string AvatarUrl{};
  std::string Location{};

  void Visit(Fields& field) {
    field("DisplayName", DisplayName);
    field("AvatarUrl", AvatarUrl);
    field("Location", Location);
  }
};

struct LinkDevice {
  static constexpr std::string_view Path = "/v1/account/link-device";
  using Reply = Empty;

  std::string Id{};

  void Visit(Fields& field) { field("Id", Id); }
};

struct LinkIdentity {
  static constexpr std::string_view Path = "/v1/account/link-social";
  using Reply = Empty;

  std::string IdentityToken{};

  void Visit(Fields& field) { field("IdentityToken", IdentityToken); }
};

/// Removes whichever identity the account is linked to, and ends every session of the account, the caller's too.
struct UnlinkIdentity {
  static constexpr std::string_view Path = "/v1/account/unlink-social";
  using Reply = Empty;

  void Visit(Fields&) {}
};

/// Ends every session of the account on every server, the caller's too; its sockets are closed.
struct SignOut {
  static constexpr std::string_view Path = "/v1/account/sign-out";
  using Reply = Empty;

  void Visit(Fields&) {}
};

/// Unknown ids are left out of the reply.
struct GetUsers {
  static constexpr std::string_view Path = "/v1/users/get";
  using Reply = UserList;

  std::vector<std::string> Ids{};

  void Visit(Fields& field) { field("Ids", Ids); }
};

/// The state of every friendship that this server knows.
constexpr int MutualFriendState = 0;

struct Friend {
  User Account{};
  int State = MutualFriendState;

  void Visit(Fields& field) {
    field("Account", Account);
    field("State", State);
  }
};

struct FriendList {
  std::vector<Friend> Friends{};

  void Visit(Fields& field) { field("Friends", Friends); }
};

struct ListFriends {
  static constexpr std::string_view Path = "/v1/friends/list";
  using Reply = FriendList;

  void Visit(Fields&) {}
};

/// The payload of "ban_me".
struct CheatReport {
  static constexpr std::string_view ProcedureId = "ban_me";

  int Reason = 0;
  std::string Message{};

  void Visit(Fields& field) {
    field("Reason", Reason);
    field("Message", Message);
  }
};

}  // namespace Crownspire::Protocol
