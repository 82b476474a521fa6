/*
 * Carries remote procedure calls and the reads and writes of stored values, each as an `Operation`
 * that connects first, logs failures and times out. Writes are also chained through
 * `LastWriteEnded`, so that they reach the server one at a time and in order.
 */
#include "game/online/client/connection.h"
#include "protocol/storage.h"

namespace Crownspire::Cloud {

using namespace Connection;

Promise<std::string> NakamaClient::CallRpc(std::string_view id, const std::string& payload) {
  // The id is copied, since the call may run only after a login, when the caller's view may be
  // gone.
  return Operation(fmt::format("Rpc [{}]", id),
                   [id = std::string(id), payload] { return Client().Rpc(Session(), id, payload); });
}

Promise<std::string> NakamaClient::CallRpcEndingSessions(std::string_view id, const std::string& payload) {
  return Operation(fmt::format("Rpc [{}]", id),
                   [id = std::string(id), payload] {
                     // Noted before the request leaves, so that other requests refused meanwhile
                     // are already recognised as ended by the game.
                     Get().EndedToken = Session().Token();
                     ++Get().SessionEndingReports;
                     return Client().Rpc(Session(), id, payload);
                   })
      .Then([](const std::string& reply) {
        // The server has ended the session by now, whether or not its notice has come over the socket.
        LogInAgainAfterReports();
        return reply;
      });
}

std::string NakamaClient::WrapToClass(std::string_view source, std::string_view topName) {
  // The source goes in unquoted, so it must be JSON itself: `[1,2]` under `Items` becomes
  // `{"Items": [1,2]}`.
  return fmt::format("{{\"{}\": {}}}", topName, source);
}

Promise<> NakamaClient::WriteBucketValue(std::string_view collection, std::string_view key, const std::string& value) {
  const Protocol::WriteStorage request{std::string(collection), std::string(key), value};
  return Operation("WriteBucketValue", [request] {
    // A write that has timed out may still be on its way, and must not land after this one.
    const auto send = [request, session = Session()] { return Client().Call(session, request); };
    const Promise<> ended;
    // This write takes its place in the chain before it waits, so the next one queues behind it.
    // `Finally` resolves after a failure too, or one failed write would block all later ones.
    return std::exchange(Get().LastWriteEnded, ended).Then(send).Finally([ended] { ended.Resolve(); });
  });
}

Promise<std::string> NakamaClient::ReadBucketValue(std::string_view collection, std::string_view key) {
  const Protocol::ReadStorage request{std::string(collection), std::string(key)};
  return Send("ReadBucketValue", request).Then([request](const Protocol::StorageObjectList& list) {
    // Stays empty when no object has the key.
    std::string value;
    for (const Protocol::StorageObject& object : list.Objects) {
      if (object.Key == request.Key) value = object.Value;
    }
    return value;
  });
}

}  // namespace Crownspire::Cloud
