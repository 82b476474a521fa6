/*
 * Sends the server raw bytes that a proper client would not send, and checks that it answers with
 * a clear error or closes the connection while others are served on. RawConnection writes requests
 * and frames as they are and reads the replies as text; the fixture's own sockets stand for the
 * well-behaved players. The table in BadRequests runs on each database of its suite, the tests of
 * connections on SQLite alone.
 */
#include "protocol/limits.h"
#include "server/support/raw_connection.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

constexpr auto Post = RawConnection::Post;

class HostileClients : public ServerTest {};
INSTANTIATE_TEST_SUITE_P(, HostileClients, testing::Values(Storage::Sqlite));

SERVER_SUITE(BadRequests);

TEST_P(BadRequests, GetAClearErrorAndChangeNothing) {
  const Session eve = Login("eve");
  const std::string bearer = "Bearer " + eve.Token();
  const auto update = [&](const std::string& body) { return Post("/v1/account/update", bearer, body); };
  std::string manyValues = R"({"DisplayName":"Eve","x":[0)";
  // Makes 3001 numbers in an array that is left open here; the case in the table closes it.
  for (int count = 0; count < 3000; ++count) manyValues += ",0";

  const struct {
    std::string Request;
    int Status;
    const char* Says;
  } cases[] = {
      {"\x16\x03\x01 not HTTP\r\n\r\n", 400, "not valid HTTP"},
      {update(R"({"DisplayName":"Eve")"), 400, "not valid JSON"},
      {update(R"(["Eve"])"), 400, "must be an object"},
      {update(R"({"DisplayName":"Eve","Location":7})"), 400, "Location must be a text"},
      {update("{\"DisplayName\":\"\xff\"}"), 400, "not valid JSON"},
      {update(R"({"DisplayName":"Eve\u0000"})"), 400, "NUL"},
      {update(std::string(20'000, '[')), 400, "nested too deeply"},
      {update(manyValues + "]}"), 400, "too many values"},
      {Post("/v1/rpc/find_random_groups", bearer, R"({"Count":1e30})"), 400, "Count"},
      {update(R"({"DisplayName":"Eve"})" + std::string(MaxFrameBytes, ' ')), 413, "too large"},
      {Post("/v1/storage/write", bearer, std::string(MaxBodyBytes + 1, ' ')), 413, "too large"},
      {"POST /v1/storage/write HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfffffff\r\nabc", 413, "too large"},
      {Post("/v1/account/update", std::string(20'000, 'x'), "{}"), 413, "too large"},
      {Post("/v1/account/update", "Key " + server_->ServerKey(), "{}"), 401, "no credentials"},
      {Post("/v1/rpc/drop_tables", bearer, "{}"), 404, "no such operation"},
      {"GET /healthcheck HTTP/1.0\r\n\r\n", 200, "{}"},
  };
  for (const auto& [request, status, says] : cases) {
    // Each case gets a new connection, because the server may close one after a request it cannot
    // read.
    const RawConnection connection(server_->Port());
    connection.Write(request);
    const std::string reply = connection.ReadReply();
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 " + std::to_string(status))) << reply;
    EXPECT_THAT(reply, HasSubstr(says));
  }
  // Several of the refused bodies carried a DisplayName, so the name still being empty shows that
  // none was applied in part.
  EXPECT_EQ(Do(eve, GetAccount{}).DisplayName, "");
}

TEST_P(HostileClients, ABadFrameGetsAnErrorAndAnOversizedOneEndsTheSocket) {
  const RawConnection connection(server_->Port());
  connection.OpenSocket(Login("eve").Token());
  connection.Write(RawConnection::TextFrame("{"));
  // The error is JSON inside the text of a JSON field, so its end is a brace, a quote and a brace.
  // The socket stays open, as the next frame shows.
  EXPECT_THAT(connection.ReadUntil("}\"}"), HasSubstr("not valid JSON"));
  connection.Write(RawConnection::TextFrame(R"({"Id":7,"Type":"/v1/account/get","Body":"{}"})"));
  // The error carries the Id of the request, 7, by which a client tells which call has failed.
  EXPECT_THAT(connection.ReadUntil("}\"}"), HasSubstr(R"("Id":7,"Type":"error")"));
  connection.Write(RawConnection::TextFrame(std::string(MaxFrameBytes + 1, ' ')));
  // The byte 0x88 starts a WebSocket close frame.
  EXPECT_TRUE(connection.ReadToEnd().starts_with("\x88")) << "expected a close frame";
}

TEST_P(HostileClients, AStalledRequestIsClosedAndAnIdleSocketIsNot) {
  const Session ann = Login("ann");
  const std::string clan = Found({ann});
  options_.StallLimit = std::chrono::seconds(1);
  // The new limit takes effect with the restart. Ann's session and her clan outlast it.
  Restart();
  Ear& ear = Listen(ann);
  const RawConnection silent(server_->Port());
  const RawConnection halfway(server_->Port());
  halfway.Write("POST /v1/account/update HTTP/1.1\r\nContent-Length: 50\r\n\r\n{");
  // One connection sent nothing and the other one byte of the 50 it announced; both end without a
  // reply. Ann's socket is silent during these waits, yet answers afterwards.
  EXPECT_EQ(silent.ReadToEnd(), "");
  EXPECT_EQ(halfway.ReadToEnd(), "");
  EXPECT_EQ(StatusOf(ear.Socket->Call(JoinChat{clan})), Ok);
}

TEST_P(HostileClients, ASocketThatIsNeverReadIsDroppedWhileTheClanChatsOn) {
  const Session ann = Login("ann");
  const Session eve = Login("eve");
  const std::string clan = Found({ann, eve});
  const RawConnection deaf(server_->Port());
  deaf.OpenSocket(eve.Token());
  Ear& ear = Listen(ann);

  // A pong asks for no answer; writing one only tells whether the connection is still there.
  const std::string pong("\x8a\x80\0\0\0\0", 6);
  std::size_t sent = 0;
  // Eve's side never reads, so what is meant for her piles up until the server drops her and the
  // write of the pong fails. The limit of 5000 ends the loop if that never happens.
  for (; sent < 5000 && deaf.Write(pong); sent += 10) {
    Promise<> last;
    for (int count = 0; count < 10; ++count) last = ear.Socket->Call(Chat(clan, std::string(1000, '"')));
    Await(last);
  }
  EXPECT_LT(sent, 5000u);
  // Ann has heard every one of her lines, so dropping Eve cost the others nothing.
  EXPECT_EQ(ear.Messages.size(), sent);
}

}  // namespace
}  // namespace Crownspire::Testing
