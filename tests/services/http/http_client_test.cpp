/*
 * Drives the HTTP client, and the backend client on top of it, against local servers that give a
 * scripted reply or none. Requests run in the background and their callbacks arrive through
 * `Poll`, so the helpers wait until nothing is under way, poll once and then look at the result.
 * The cases cover reading addresses and replies, timeouts, certificates, destruction in mid-work
 * and answers from something that is no game server.
 */
#include <gmock/gmock.h>

#include <optional>

#include "base/files.h"
#include "services/backend/backend_client.h"
#include "services/http/http_client.h"
#include "services/http/requests_under_way.h"
#include "services/http/scripted_server.h"
#include "services/http/url.h"

namespace Crownspire::Services {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Testing::ScriptedServer;

const std::string Hello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";

/// One Poll must be enough once nothing is under way: a simulated clock relies on that.
template <class Client>
void Settle(Client& client) {
  while (RequestsUnderWay() > 0) std::this_thread::sleep_for(1ms);
  client.Poll();
}

HttpResponse Get(HttpClient& client, const std::string& url, std::chrono::milliseconds timeout = 30s) {
  std::optional<HttpResponse> result;
  client.Send({.Url = url, .Timeout = timeout}, [&](const HttpResponse& response) { result = response; });
  Settle(client);
  // Throws if the callback hasn't run by now, so a lost reply fails the test instead of passing as
  // an empty response.
  return result.value();
}

std::string AddressOf(const ScriptedServer& server) {
  return "http://127.0.0.1" + server.PortSuffix();
}

TEST(Url, IsTakenApartOrRefused) {
  const Url url = Url::Parse("https://[::1]:8443?q=1#top").value();
  EXPECT_EQ(url.Host, "::1");
  // The brackets come back around the IPv6 host, the missing path becomes "/", and the fragment is
  // dropped, since it is never sent to a server.
  EXPECT_EQ(url.Origin() + url.Target, "https://[::1]:8443/?q=1");
  EXPECT_EQ(Url::Parse("https://example.test").value().Port, 443);
  // Refused are another scheme, an empty host, an empty port, a port above 65535, a user name, and
  // a line break, which would end the request line early.
  for (const char* text : {"ftp://a", "http://", "http://a:", "http://a:70000", "http://me@a", "http://a/b\r\nX: y"}) {
    EXPECT_FALSE(Url::Parse(text)) << text;
  }
}

TEST(HttpClient, ReadsEveryKindOfReplyAndReportsBrokenOnes) {
  // Status 0 stands for a reply that can't be used, with an empty body and an error. The chunks of
  // 2 and 3 bytes join to "hello", and the HTTP/1.0 reply without a length ends where the
  // connection closes. The fourth promises 50 bytes and sends 5; the fifth is refused although its
  // length is true.
  const std::pair<std::string, int> cases[] = {
      {Hello, 200},
      {"HTTP/1.1 404 Gone\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhe\r\n3\r\nllo\r\n0\r\n\r\n", 404},
      {"HTTP/1.0 200 OK\r\n\r\nhello", 200},
      {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhello", 0},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5000000\r\n\r\n" + std::string(5'000'000, 'x'), 0},
      {"hello\r\n\r\n", 0},
  };
  HttpClient client;
  for (const auto& [reply, status] : cases) {
    // The temporary server lives until the end of this statement, which spans the whole request.
    const HttpResponse response = Get(client, AddressOf(ScriptedServer(reply)));
    EXPECT_EQ(response.Status, status) << reply.substr(0, 60);
    EXPECT_EQ(response.Body, status != 0 ? "hello" : "");
    EXPECT_EQ(response.Error.empty(), status != 0);
  }
}

TEST(HttpClient, GivesUpOnASilentServerAndOnAMissingOneAndTellsThemApart) {
  HttpClient client;
  // Optional, so that it can be closed halfway through while `url` still names its port.
  std::optional<ScriptedServer> silent("");
  const std::string url = AddressOf(*silent);
  const HttpResponse slow = Get(client, url, 50ms);
  EXPECT_TRUE(slow.TimedOut);
  EXPECT_TRUE(slow.Connected);
  EXPECT_TRUE(BackendError::From(slow).IsSlow());
  // The timed-out request counts as one connection and the socket below makes two. The attempts
  // after the server is gone add none, so the count at the end is still 2.
  EXPECT_EQ(client.Connections(), 1);

  std::optional<HttpResponse> socketSlow;
  const auto socket = client.OpenWebSocket(
      {.Url = url, .Timeout = 50ms, .OnConnect = [&](const HttpResponse& response) { socketSlow = response; }});
  Settle(client);
  EXPECT_TRUE(socketSlow.value().TimedOut);
  EXPECT_TRUE(BackendError::From(*socketSlow).IsSlow());

  silent.reset();
  // A closed port and an address that can't be parsed both come back as responses, neither
  // connected nor slow, and not as exceptions.
  for (const HttpResponse& missing : {Get(client, url), Get(client, "nonsense")}) {
    EXPECT_FALSE(missing.Connected);
    EXPECT_FALSE(BackendError::From(missing).IsSlow());
  }
  EXPECT_THAT(Get(client, url).Error, HasSubstr("refused"));
  EXPECT_THAT(Get(client, "nonsense").Error, HasSubstr("address"));
  EXPECT_EQ(client.Connections(), 2);
}

TEST(HttpClient, TrustsOnlyTheRightCertificateForTheRightName) {
  const Files::TemporaryFolder folder;
  const std::string certificate = folder.Path() + "/server.pem";
  // Made before the client that trusts the certificate, since nothing else here puts a file at
  // that path.
  const ScriptedServer server("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello", certificate);
  HttpClient trusting(certificate);
  HttpClient wary;
  EXPECT_EQ(Get(trusting, "https://localhost" + server.PortSuffix()).Body, "hello");
  // The same server and a trusted certificate, but reached by a name that the certificate isn't
  // for. The next line has the right name and lacks the trust.
  EXPECT_THAT(Get(trusting, "https://127.0.0.1" + server.PortSuffix()).Error, HasSubstr("certificate"));
  EXPECT_THAT(Get(wary, "https://localhost" + server.PortSuffix()).Error, HasSubstr("certificate"));
}

TEST(HttpClient, MayBeDestroyedByItsOwnCallbackWithWorkOutstanding) {
  const ScriptedServer silent("");
  auto client = std::make_unique<HttpClient>();
  const auto never = [](const HttpResponse&) { ADD_FAILURE(); };
  // The timeout is far longer than the test, so this request is still outstanding when the client
  // goes.
  client->Send({.Url = AddressOf(silent), .Timeout = 60s}, never);
  const auto socket = client->OpenWebSocket({.Url = AddressOf(silent), .OnConnect = never});
  // This address fails without any server, and its callback destroys the client from inside
  // `Poll`. The loop below therefore has to test the pointer again before it polls.
  client->Send({.Url = "nonsense"}, [&](const HttpResponse&) { client.reset(); });
  while (client) client->Poll();
  // The socket outlives its client, and sending on it must still do no harm.
  socket->SendRequest("too late");
  EXPECT_EQ(RequestsUnderWay(), 0);
}

TEST(BackendClient, RejectsWhenTheOtherSideIsNoGameServer) {
  const Session session = Session::Restore("ab.1.cd").value();
  for (const std::string& reply : {Hello, std::string("HTTP/1.0 200 OK\r\n\r\n{\"Token\":\"x\"}"),
                                   std::string("HTTP/1.0 502 Bad Gateway\r\n\r\n<html>")}) {
    const ScriptedServer server(reply);
    BackendClient client({.Url = AddressOf(server)});
    int failures = 0;
    // Compares the exact type, so any other exception, even one derived from `BackendError`,
    // leaves the count short. So does a promise that never settles: the 2 expected are one failure
    // for each call below.
    const auto count = [&](const std::exception& error) { failures += typeid(error) == typeid(BackendError); };
    client.AuthenticateDevice("some-device-id").Catch(count);
    client.ConnectSocket(session).Catch(count);
    Settle(client);
    EXPECT_EQ(failures, 2) << reply;
  }
}

}  // namespace
}  // namespace Crownspire::Services
