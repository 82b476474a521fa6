#include "server/accounts/logins.h"

#include "protocol/accounts.h"
#include "protocol/limits.h"
#include "server/accounts/identity_service.h"
#include "server/accounts/sessions.h"
#include "server/core/random_ids.h"
#include "server/core/validation.h"

namespace Crownspire::Server {
namespace {

constexpr int UsernameLength = 10;

std::string CreateAccount(Call& call) {
  std::string id = RandomId();
  call.Db.Execute("INSERT INTO users (id, username, created_at) VALUES ($1, $2, $3)",
                  {id, RandomCode(UsernameLength), ToMilliseconds(call.Now)});
  return id;
}

/// An account, with when its sessions last ended (0 if never) where that was read with it.
struct Owner {
  std::string UserId;
  std::optional<std::int64_t> LastEnd;
};

/// The account that a device id or a custom id opens. An id that opens none is given to `newOwner()`.
Owner ClaimLoginId(Call& call, std::string_view kind, const std::string& id,
                   const std::function<std::string()>& newOwner) {
  CheckText("The id", id, Protocol::MinLoginIdLength, Protocol::MaxLoginIdLength);
  const std::string hash = call.Env.Secrets.HashLoginId(kind, id);
  // A known device's login, the most common request of all, reads the end of its sessions along, in one round trip.
  const auto find = [&]() -> std::optional<Owner> {
    const auto row = call.Db.QueryOne(
        "SELECT logins.user_id, COALESCE(session_ends.ended_at, 0) FROM logins"
        " LEFT JOIN session_ends ON session_ends.user_id = logins.user_id WHERE logins.id_hash = $1",
        {hash});
    return row ? std::optional<Owner>({row->Text(0), row->Int(1)}) : std::nullopt;
  };
  // A reader looks without a lock and hands an id that it doesn't know to the writers, which look again under it.
  if (call.ReadOnly) {
    if (auto owner = find()) return *std::move(owner);
    RequireWriting(call);
  }
  call.Db.Lock("login:" + hash);
  if (auto owner = find()) return *std::move(owner);
  std::string owner = newOwner();
  call.Db.Execute("INSERT INTO logins (id_hash, user_id) VALUES ($1, $2)", {hash, owner});
  return {owner};
}

std::string LogIn(Call& call, std::string_view kind, const std::string& id) {
  bool created = false;
  const auto [userId, lastEnd] = ClaimLoginId(call, kind, id, [&] {
    created = true;
    return CreateAccount(call);
  });
  // A new account has no ends of sessions to read.
  return StartSession(call, userId, created ? std::optional<std::int64_t>(0) : lastEnd);
}

/// The same for an identity.
std::string ClaimIdentity(Call& call, const std::string& token, const std::function<std::string()>& newOwner) {
  const std::string identity = VerifyIdentity(call, token);
  const auto find = [&] {
    return call.Db.QueryOne("SELECT user_id FROM social_links WHERE identity_id = $1", {identity});
  };
  if (const auto row = find()) return row->Text(0);
  RequireWriting(call);
  call.Db.Lock("identity:" + identity);
  if (const auto row = find()) return row->Text(0);
  std::string owner = newOwner();
  call.Db.Execute("INSERT INTO social_links (identity_id, user_id, linked_at) VALUES ($1, $2, $3)",
                  {identity, owner, ToMilliseconds(call.Now)});
  return owner;
}

Protocol::TokenReply LoginWithDevice(Call& call, const Protocol::LoginWithDevice& request) {
  return {LogIn(call, "device", request.Id)};
}

Protocol::TokenReply LoginWithCustomId(Call& call, const Protocol::LoginWithCustomId& request) {
  return {LogIn(call, "custom", request.Id)};
}

Protocol::TokenReply LoginWithIdentity(Call& call, const Protocol::LoginWithIdentity& request) {
  return {StartSession(call, ClaimIdentity(call, request.IdentityToken, [&] { return CreateAccount(call); }))};
}

void LinkDevice(Call& call, const Protocol::LinkDevice& request) {
  const std::string owner = ClaimLoginId(call, "device", request.Id, [&] { return call.UserId; }).UserId;
  Require(owner == call.UserId, ErrorCode::Conflict, "This device belongs to another account");
}

void LinkIdentity(Call& call, const Protocol::LinkIdentity& request) {
  const std::string owner = ClaimIdentity(call, request.IdentityToken, [&] {
    Require(!call.Db.QueryOne("SELECT 1 FROM social_links WHERE user_id = $1", {call.UserId}), ErrorCode::Conflict,
            "The account is already linked to another identity");
    return call.UserId;
  });
  Require(owner == call.UserId, ErrorCode::Conflict, "This identity belongs to another account");
}

/// A device that came in through the identity must not stay in without it.
void UnlinkIdentity(Call& call, const Protocol::UnlinkIdentity&) {
  call.Db.Execute("DELETE FROM social_links WHERE user_id = $1", {call.UserId});
  EndSessions(call, call.UserId);
}

void SignOut(Call& call, const Protocol::SignOut&) {
  EndSessions(call, call.UserId);
}

}  // namespace

void AddLoginRoutes(Routes& routes) {
  // A known id needs no write, so the readers answer it; they hand a new one to the writers.
  routes.Add(Lane::Read, LoginWithDevice, Credential::ServerKey).SingleRead = true;
  routes.Add(Lane::Read, LoginWithCustomId, Credential::ServerKey).SingleRead = true;
  routes.Add(Lane::Read, LoginWithIdentity, Credential::ServerKey);
  routes.Add(Lane::Write, LinkDevice);
  routes.Add(Lane::Write, LinkIdentity);
  routes.Add(Lane::Write, UnlinkIdentity);
  routes.Add(Lane::Write, SignOut);
}

}  // namespace Crownspire::Server
