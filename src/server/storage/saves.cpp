/*
 * Keeps each player's cloud saves, one row for each user and key. Both routes take the user from
 * the call and not from the request, so a player reaches only their own rows.
 */
#include "server/storage/saves.h"

#include "protocol/storage.h"

namespace Crownspire::Server {
namespace {

void WriteSave(Call& call, const Protocol::WriteStorage& request) {
  const bool knownKey = request.Key == Protocol::LinkedSaveKey || request.Key == Protocol::UnlinkedSaveKey;
  Require(request.Collection == Protocol::SavesCollection && knownKey, ErrorCode::BadRequest,
          "There is no such collection and key");
  // Parsed only as a check: the text is stored just as it came.
  Require(Protocol::ParseUntrusted(request.Value).IsObject(), ErrorCode::BadRequest, "The value must be a JSON object");
  call.Db.Execute(
      "INSERT INTO saves (user_id, save_key, content, updated_at) VALUES ($1, $2, $3, $4)"
      " ON CONFLICT (user_id, save_key) DO UPDATE SET content = $3, updated_at = $4",
      {call.UserId, request.Key, request.Value, ToMilliseconds(call.Now)});
}

// An unknown collection or key is no error here, unlike in `WriteSave`; it gives an empty list, as
// a save not yet written does.
Protocol::StorageObjectList ReadSave(Call& call, const Protocol::ReadStorage& request) {
  if (request.Collection != Protocol::SavesCollection) return {};
  const auto row =
      call.Db.QueryOne("SELECT content FROM saves WHERE user_id = $1 AND save_key = $2", {call.UserId, request.Key});
  if (!row) return {};
  return {.Objects = {{request.Collection, request.Key, row->Text(0)}}};
}

}  // namespace

void AddSaveRoutes(Routes& routes) {
  routes.Add(Lane::Write, WriteSave);
  routes.Add(Lane::Read, ReadSave);
}

}  // namespace Crownspire::Server
