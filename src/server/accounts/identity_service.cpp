#include "server/accounts/identity_service.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <chrono>
#include <set>

#include "base/digest.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "protocol/identity.h"
#include "protocol/limits.h"
#include "server/accounts/identity_picture.h"
#include "server/core/random_ids.h"
#include "server/core/unicode_text.h"
#include "server/core/validation.h"

namespace Crownspire::Server {
namespace {

// scrypt with 32 MB and about a tenth of a second. Stored hashes depend on these.
constexpr std::uint64_t HashCost = 1 << 15;
constexpr std::uint64_t HashBlockSize = 8;
constexpr std::uint64_t HashMemoryLimit = 64 << 20;
constexpr std::size_t HashBytes = 32;
// The rules of `NameKey` and `NameSkeleton` that the stored keys and skeletons follow. 2 brought the skeletons.
constexpr std::int64_t KeyRules = 2;
// Names brought up to date in one statement and one commit as the server starts.
constexpr std::int64_t NamesPerBatch = 1'000;

struct Identity {
  Protocol::IdentityProfile Profile;
  std::string Salt;
  std::string PassphraseHash;
};

std::string HashPassphrase(const std::string& passphrase, const std::string& salt) {
  std::string hash(HashBytes, '\0');
  if (EVP_PBE_scrypt(passphrase.data(), passphrase.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                     salt.size(), HashCost, HashBlockSize, 1, HashMemoryLimit,
                     reinterpret_cast<unsigned char*>(hash.data()), hash.size()) != 1) {
    throw std::runtime_error("Hashing a passphrase failed");
  }
  return Digest::ToHex(hash);
}

void RequireService(const Environment& env) {
  Require(env.IdentityService, ErrorCode::NotFound, "This server has no sign-in service");
}

/// The name spelt exactly so comes first: two names from before the rules may share a key now, and each still signs in
/// with its own spelling. Then the key of the release before the rules, its ASCII letters lowered, which the older of
/// two such names keeps, so that "strauß" still reaches "Strauß" rather than "Strauss"; it can find no other account
/// than the key would, because a key of today's rules that it matches is the typed name's own. Any other spelling finds
/// the name that holds its key.
/// Within a transaction.
std::optional<Identity> LookUpName(Connection& db, const std::string& name) {
  const auto row = db.QueryOne(
      "SELECT id, name, salt, passphrase_hash, 0 AS found_by FROM identities WHERE name = $1"
      " UNION ALL SELECT id, name, salt, passphrase_hash, 1 FROM identities WHERE name_key = $2"
      " UNION ALL SELECT id, name, salt, passphrase_hash, 2 FROM identities WHERE name_key = $3"
      " ORDER BY found_by LIMIT 1",
      {name, Strings::ToLower(name), NameKey(name)});
  if (!row) return std::nullopt;
  return Identity{{row->Text(0), row->Text(1)}, row->Text(2), row->Text(3)};
}

std::optional<Identity> FindByName(Connection& db, const std::string& name) {
  std::optional<Identity> identity;
  db.Transaction(Access::Read, [&] { identity = LookUpName(db, name); });
  return identity;
}

bool LooksTaken(Connection& db, const std::string& name) {
  bool taken = false;
  db.Transaction(Access::Read, [&] {
    taken = db.QueryOne("SELECT 1 FROM identities WHERE name_skeleton = $1", {NameSkeleton(name)}).has_value();
  });
  return taken;
}

/// Does nothing when someone else has taken the name, or one that looks like it, meanwhile. The writers store it, in
/// their next commit.
void Register(const Call& call, const std::string& name, const std::string& salt, const std::string& hash) {
  const std::string skeleton = NameSkeleton(name);
  call.Write([&](Connection& db) {
    // Two servers that register look-alikes at once take turns.
    db.Lock("name:" + skeleton);
    db.Execute(
        "INSERT INTO identities (id, name_key, name, salt, passphrase_hash, key_rules, name_skeleton)"
        " SELECT $1, $2, $3, $4, $5, $6, $7 WHERE NOT EXISTS (SELECT 1 FROM identities WHERE name_skeleton = $7)"
        " ON CONFLICT DO NOTHING",
        {RandomId(), NameKey(name), name, salt, hash, KeyRules, skeleton});
  });
}

[[noreturn]] void RefuseLookAlike() {
  throw Refusal(ErrorCode::Conflict, "The name looks like one that another player has");
}

Protocol::IdentitySession SignIn(Call& call, const Protocol::SignIn& request) {
  CheckSignIn(call.Env, request);
  const std::string name = Strings::Trim(request.Name);

  auto identity = FindByName(call.Db, name);
  // A name registered before these rules still signs in, spelt exactly as it was registered.
  if (const auto flaw = NameFault(name); flaw && !(identity && identity->Profile.Name == name)) {
    throw Refusal(ErrorCode::BadRequest, flaw->Message, flaw->Reason);
  }
  if (!identity && LooksTaken(call.Db, name)) RefuseLookAlike();
  const std::string salt = identity ? identity->Salt : RandomId();
  const std::string hash = HashPassphrase(request.Passphrase, salt);
  if (!identity) {
    Register(call, name, salt, hash);
    identity = FindByName(call.Db, name);
    if (!identity && LooksTaken(call.Db, name)) RefuseLookAlike();
  }
  Require(identity && Digest::SecretsEqual(hash, identity->PassphraseHash), ErrorCode::Unauthenticated,
          "That name has another passphrase");
  return {call.Env.Secrets.IssueToken(TokenKind::Identity, identity->Profile.Id, call.Now), identity->Profile};
}

Protocol::IdentityProfile LoadProfile(Connection& db, const std::string& id) {
  const auto row = db.QueryOne("SELECT name FROM identities WHERE id = $1", {id});
  Require(row.has_value(), ErrorCode::NotFound, "There is no such identity");
  return {id, row->Text(0)};
}

Protocol::IdentityProfile GetProfile(Call& call, const Protocol::GetIdentityProfile& request) {
  return LoadProfile(call.Db, VerifyIdentity(call, request.IdentityToken));
}

Protocol::IdentityAvatar GetAvatar(Call& call, const Protocol::GetIdentityAvatar& request) {
  RequireService(call.Env);
  LoadProfile(call.Db, request.Id);
  const auto row = call.Db.QueryOne(
      "SELECT users.avatar FROM social_links JOIN users ON users.id = social_links.user_id"
      " WHERE social_links.identity_id = $1",
      {request.Id});
  return {row ? row->Text(0) : ""};
}

std::string GetPicture(Call& call, const Protocol::GetIdentityPicture& request) {
  RequireService(call.Env);
  return DrawIdentityPicture(LoadProfile(call.Db, request.Id).Id);
}

/// Brings the names of one batch up to date in one statement, given as JSON rows of id, new key and skeleton. A row
/// whose new key is empty keeps its key.
Sql UpdateBatchSql(Dialect dialect) {
  if (dialect == Dialect::Postgres) {
    return "UPDATE identities SET key_rules = $2, name_skeleton = batch.skeleton, name_key = CASE"
           " WHEN batch.name_key <> '' AND NOT EXISTS (SELECT 1 FROM identities other"
           " WHERE other.name_key = batch.name_key AND other.id <> batch.id)"
           " THEN batch.name_key ELSE identities.name_key END"
           " FROM json_to_recordset($1::json) AS batch (id TEXT, name_key TEXT, skeleton TEXT)"
           " WHERE identities.id = batch.id";
  }
  return "WITH batch (id, name_key, skeleton) AS (SELECT value ->> 'id', value ->> 'name_key', value ->> 'skeleton'"
         " FROM json_each($1))"
         " UPDATE identities SET key_rules = $2, name_skeleton = batch.skeleton, name_key = CASE"
         " WHEN batch.name_key <> '' AND NOT EXISTS (SELECT 1 FROM identities other"
         " WHERE other.name_key = batch.name_key AND other.id <> batch.id)"
         " THEN batch.name_key ELSE identities.name_key END"
         " FROM batch WHERE identities.id = batch.id";
}

}  // namespace

void CheckSignIn(const Environment& env, const Protocol::SignIn& request) {
  RequireService(env);
  if (Strings::Length(Strings::Trim(request.Name)) > Protocol::MaxIdentityNameLength) {
    throw Refusal(ErrorCode::BadRequest,
                  fmt::format("The name must have at most {} characters", Protocol::MaxIdentityNameLength),
                  Protocol::NameTooLongReason);
  }
  CheckText("The name", Strings::Trim(request.Name), Protocol::MinIdentityNameLength, Protocol::MaxIdentityNameLength);
  CheckText("The passphrase", request.Passphrase, Protocol::MinPassphraseLength, Protocol::MaxPassphraseLength);
}

void AddIdentityRoutes(Routes& routes) {
  routes.Add(Lane::Slow, SignIn, Credential::ServerKey);
  routes.Add(Lane::Read, GetProfile, Credential::ServerKey);
  routes.Add(Lane::Read, GetAvatar, Credential::ServerKey);
  routes.Add(Lane::Read, GetPicture, Credential::ServerKey).ContentType = "image/png";
}

void UpdateNameKeys(Connection& db) {
  const std::int64_t owed = db.QueryInt("SELECT COUNT(*) FROM identities WHERE key_rules < $1", {KeyRules});
  if (owed == 0) return;
  Log::Info("Bringing the keys and skeletons of {} sign-in names up to date, {} at a time", owed, NamesPerBatch);
  const auto began = std::chrono::steady_clock::now();
  const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
  std::int64_t done = 0;
  std::string after;
  for (bool more = true; more;) {
    // Each batch is committed on its own, so a server that stops halfway goes on where it stopped when it starts
    // again. Servers that start together take turns.
    db.PatientTransaction(Access::Write, [&] {
      db.Lock("schema");
      const std::vector<Row> rows =
          db.Query("SELECT id, name FROM identities WHERE id > $1 AND key_rules < $2 ORDER BY id LIMIT $3",
                   {after, KeyRules, NamesPerBatch});
      more = std::ssize(rows) == NamesPerBatch;
      if (rows.empty()) return;
      // Of two old names that are one now, one keeps its old key, which its own spelling and those that reached it
      // before still find; the first to come, here as in the statement, which gives a key nobody holds. Old names may
      // share a skeleton too, which only keeps new names from their look.
      std::set<std::string> keys;
      JsonWriter batch;
      batch.BeginArray();
      for (const Row& row : rows) {
        const std::string key = NameKey(row.Text(1));
        batch.BeginObject();
        batch.Key("id");
        batch.Value(row.Text(0));
        batch.Key("name_key");
        batch.Value(keys.insert(key).second ? key : "");
        batch.Key("skeleton");
        batch.Value(NameSkeleton(row.Text(1)));
        batch.EndObject();
      }
      batch.EndArray();
      db.Execute(UpdateBatchSql(db.Speaks()), {batch.Take(), KeyRules});
      after = rows.back().Text(0);
      done += std::ssize(rows);
    });
    if (more && done < owed && done % (NamesPerBatch * 50) == 0) {
      Log::Info("Brought {} of {} sign-in names up to date in {:.0f} s", done, owed, seconds());
    }
  }
  Log::Info("Brought {} sign-in names up to date in {:.1f} s", done, seconds());
}

SignInCount SignInTally(Connection& db, std::string_view typed) {
  const std::string name = Strings::Trim(typed);
  const std::string key = NameKey(name);
  const auto identity = LookUpName(db, name);
  if (!identity) return {"key " + key};
  return {"identity " + identity->Profile.Id, identity->Profile.Name == name};
}

std::string VerifyIdentity(const Call& call, const std::string& token) {
  RequireService(call.Env);
  return call.Env.Secrets.VerifyToken(TokenKind::Identity, token, call.Now).Subject;
}

}  // namespace Crownspire::Server
