#pragma once

#include "protocol/codec.h"

namespace Crownspire::Protocol {

struct IdentityProfile {
  std::string Id{};
  std::string Name{};

  void Visit(Fields& field) {
    field("Id", Id);
    field("Name", Name);
  }
};

struct IdentitySession {
  std::string Token{};
  IdentityProfile Profile{};

  void Visit(Fields& field) {
    field("Token", Token);
    field("Profile", Profile);
  }
};

/// A name that is not taken yet is registered with this passphrase. Carries the server key, like the next two.
struct SignIn {
  static constexpr std::string_view Path = "/v1/identity/sign-in";
  using Reply = IdentitySession;

  std::string Name{};
  std::string Passphrase{};

  void Visit(Fields& field) {
    field("Name", Name);
    field("Passphrase", Passphrase);
  }
};

struct GetIdentityProfile {
  static constexpr std::string_view Path = "/v1/identity/me";
  using Reply = IdentityProfile;

  std::string IdentityToken{};

  void Visit(Fields& field) { field("IdentityToken", IdentityToken); }
};

constexpr int IdentityPictureSize = 150;

struct IdentityAvatar {
  /// The name of the avatar that the identity's account chose in the game. Empty when there is none.
  std::string Avatar{};

  void Visit(Fields& field) { field("Avatar", Avatar); }
};

/// A player's picture is the avatar they chose; only one who has none gets the drawn picture below.
struct GetIdentityAvatar {
  static constexpr std::string_view Path = "/v1/identity/avatar";
  using Reply = IdentityAvatar;

  std::string Id{};

  void Visit(Fields& field) { field("Id", Id); }
};

/// The reply is a square PNG.
struct GetIdentityPicture {
  static constexpr std::string_view Path = "/v1/identity/picture";
  using Reply = std::string;

  std::string Id{};

  void Visit(Fields& field) { field("Id", Id); }
};

}  // namespace Crownspire::Protocol
