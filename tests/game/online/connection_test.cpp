/*
 * Checks how the online client gains, loses and regains its session, and what its operations do
 * meanwhile. A typical test makes a player with NewGame, disturbs one thing, such as the stored
 * token, a clock, the server or its replies, and then runs an ordinary operation that has to find
 * a session by itself. The fixture's helpers read the account back from the server, so that a
 * player can be compared across logins. Held replies and the client's own clock, moved by
 * ExecuteActions, make delays repeatable. The tests that point the client elsewhere call Init
 * without arguments to return to the usual server.
 */
#include <chrono>
#include <thread>

#include "app/online_settings.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/bots/bot_roster.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "game/support/online_test.h"
#include "protocol/clans.h"
#include "services/http/requests_under_way.h"
#include "services/http/scripted_server.h"

namespace Crownspire::Cloud {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
namespace PrefNames = Utils::PrefNames;

class Connection : public OnlineTest {
 protected:
  // An operation that needs a session and changes nothing, so the tests use it to make the client
  // log in.
  Promise<DateTime> AskTime() { return CloudService::Instance()->GetOnlineTime(); }

  /// Once a login has its socket, and goes on with the account one request a frame, the server ends its session.
  void ReportOnceConnected() {
    Player().WaitUntil("the socket", [] { return NakamaClient::Connected(); });
    // The report has to succeed although the session that carries it is ended by it.
    const Promise<bool> report =
        CloudService::Instance()->BanMe(Enums::BanReason::TimeCheating, "Time cheated: 31.00 days");
    EXPECT_TRUE(Await(report));
  }

  /// Connected without a further login, to an account that shows the save's avatar and the device's country.
  void ExpectSetUpWith(const std::string& avatar) {
    // Held replies keep the request under way so that it can be counted. The hold has to be lifted
    // before the await, which would otherwise get no answer.
    server_.SetHeld(true);
    const Promise<> fetched = NakamaClient::FetchSelf();
    EXPECT_EQ(Services::RequestsUnderWay(), 1) << "connected without a further login";
    server_.SetHeld(false);
    Await(fetched);
    EXPECT_EQ(NakamaClient::Self()->AvatarUrl, avatar);
    EXPECT_EQ(NakamaClient::Self()->Location, SecurePrefs::GetString(PrefNames::MyLastCountry));
  }

  /// As the server sees it.
  std::string MyAccount() {
    Await(NakamaClient::FetchSelf());
    return NakamaClient::Self()->Id;
  }
};

TEST_F(Connection, TheFirstLoginDescribesThePlayerAndLaterOnesFindTheSameAccount) {
  NewGame("Ada");
  const std::string account = MyAccount();
  // Ten digits, a hyphen, then 36 lower-case hex digits or hyphens, which is the length of a UUID
  // in text form.
  EXPECT_THAT(SecurePrefs::GetString(PrefNames::NakamaUsedId), testing::MatchesRegex("[0-9]{10}-[0-9a-f-]{36}"));
  EXPECT_EQ(NakamaClient::Self()->DisplayName, "Ada");
  EXPECT_EQ(NakamaClient::Self()->AvatarUrl, "CommonGuy1");
  EXPECT_EQ(NakamaClient::Self()->Location, SecurePrefs::GetString(PrefNames::MyLastCountry));
  EXPECT_EQ(NakamaClient::Self()->Metadata, CloudUserMetadata("").ToJson());

  const std::string token = SecurePrefs::GetString(PrefNames::NakamaSessionKey);
  server_.SkipTime(100);
  Resume("Ada");
  EXPECT_EQ(SecurePrefs::GetString(PrefNames::NakamaSessionKey), token) << "a good token is resumed";

  // Keeps the token up to and including its last dot and puts 64 zeros after it, so the form stays
  // plausible and only the last part is wrong.
  const std::string forged = token.substr(0, token.rfind('.') + 1) + std::string(64, '0');
  for (const std::string& bad : {std::string("nonsense"), forged, account + ".1000.00"}) {
    // With the connection gone, the next operation has to start from the stored token. The same
    // account must come back, and a fresh token must replace the bad one.
    NakamaClient::Disconnect();
    SecurePrefs::SetString(PrefNames::NakamaSessionKey, bad);
    EXPECT_EQ(MyAccount(), account);
    EXPECT_NE(SecurePrefs::GetString(PrefNames::NakamaSessionKey), bad);
  }
}

TEST_F(Connection, ASavedNameThatShowsNothingIsTakenAsNoNameAndTheLoginGoesOn) {
  // U+2800 is the blank Braille pattern. Unicode doesn't class it as white space, so trimming
  // spaces alone would keep a name that nobody can see.
  NewGame("\u2800\u2800\u2800");
  Await(NakamaClient::FetchSelf());
  const std::string noName = Utils::OtherSettings::Get().DefaultDisplayName();
  EXPECT_EQ(Saves::SaveSystem::Instance()->GetLastSave()->PlayerDisplayName, noName);
  EXPECT_EQ(NakamaClient::Self()->DisplayName, noName);
  // The steps after the name's were taken.
  EXPECT_EQ(NakamaClient::Self()->Metadata, CloudUserMetadata("").ToJson());
}

TEST_F(Connection, OperationsStartedWhileOfflineEachLogInAndAllSucceed) {
  NewGame("Ada");
  NakamaClient::Disconnect();
  // Both calls start before either is awaited, so the second begins while the first has no session
  // yet.
  const auto first = AskTime();
  const auto second = AskTime();
  EXPECT_NEAR((Await(first) - DateTime::SystemNow()).TotalSeconds(), 0, 60);
  EXPECT_NO_THROW(Await(second));
}

TEST_F(Connection, ADeviceClockBeyondTheSessionsEndStillGetsTheServersTime) {
  NewGame("Ada");
  Player().ShiftDeviceClock(40 * 86'400);
  // The device runs 40 days ahead, so device time minus server time is about 40. The tolerance of
  // 0.1 days is 2.4 hours.
  EXPECT_NEAR((Time::UtcNow() - Await(AskTime())).TotalDays(), 40, 0.1);
  EXPECT_TRUE(NakamaClient::Connected());
}

TEST_F(Connection, ASlowReplyTimesOutAfterFiveSecondsAndStillHasItsEffect) {
  NewGame("Ada");
  server_.SetHeld(true);
  const Promise<> update = NakamaClient::UpdateDisplayName("Slow");
  // The client's clock moves only by what is passed here: 4.9 seconds leave the call pending, and
  // 0.2 more make 5.1, past the limit of five.
  NakamaClient::ExecuteActions(4.9f);
  EXPECT_TRUE(update.IsPending());
  NakamaClient::ExecuteActions(0.2f);
  EXPECT_FALSE(update.IsPending());
  // The default is true, so this holds only if a false has really been stored; a missing entry
  // would fail.
  EXPECT_FALSE(SecurePrefs::GetBool(PrefNames::CloudNameUpdated, true));

  server_.SetHeld(false);
  // The late reply arrives here. It can't change the promise, which has already failed, but it
  // still marks the name as sent.
  Settle();
  EXPECT_THROW(Await(update), TimeoutException);
  EXPECT_TRUE(SecurePrefs::GetBool(PrefNames::CloudNameUpdated));
}

TEST_F(Connection, AWriteWaitsForAnEarlierOneThatHasTimedOut) {
  NewGame("Ada");
  const auto write = [](const std::string& value) {
    return NakamaClient::WriteBucketValue("saves", "user_save", value);
  };
  server_.SetHeld(true);
  write(R"({"Save":"old"})");
  // Six seconds pass the limit of five, so the first write has failed for its caller while its
  // request is still under way.
  NakamaClient::ExecuteActions(6);
  const Promise<> newer = write(R"({"Save":"new"})");
  // One request and not two: the newer write waits its turn. Sent side by side, the two could
  // reach the server in either order and leave the old save in place.
  EXPECT_EQ(Services::RequestsUnderWay(), 1);

  server_.SetHeld(false);
  Await(newer);
  EXPECT_EQ(Await(NakamaClient::ReadBucketValue("saves", "user_save")), R"({"Save":"new"})");
}

TEST_F(Connection, TheGameFindsAServerThatHasComeBackAndSendsWhatItCouldNot) {
  ExpectError("Nakama error");
  ExpectError("The connection to the server was lost");
  NewGame("Ada", {.Crowns = 2});
  // In these tests each crown of the new game counts five: 2 give 10 here.
  EXPECT_EQ(SecurePrefs::GetDouble(PrefNames::LastPrestigeSended), 10);
  server_.Stop();
  Player().WaitUntil("the loss of the socket", [] { return !NakamaClient::Connected(); });
  EXPECT_THAT([&] { Await(CloudService::FacebookLogin()); }, ThrowsMessage<std::exception>("NoInternet"));
  // The coins raise the score while nothing can be sent. The last sent value must stay at 10, or
  // the difference still owed to the server would be lost.
  Play("open-city Megapolis\nadd-coins Megapolis 1e12\nwait 61");
  EXPECT_EQ(SecurePrefs::GetDouble(PrefNames::LastPrestigeSended), 10);

  server_.Start();
  // No operation is started here, so the game has to find the server by its own periodic attempt
  // within these 61 seconds.
  Player().Wait(61);
  ASSERT_TRUE(NakamaClient::Connected());
  EXPECT_NEAR(Await(CloudService::LoadMeInPrestigeLeaderboard()).value().Score,
              Utils::ScoreSystem::Instance()->AllCrowns(), 0.01);
}

TEST_F(Connection, GarbageRejectsEveryLoginAndNoSecretReachesTheLog) {
  // Declared before the listener that appends to it, so that it is destroyed after it.
  std::string log;
  const Log::Listener listener([&](Log::Level, std::string_view line) { log += line; });
  ExpectError("Nakama error");
  NewGame("Ada");
  const std::string token = SecurePrefs::GetString(PrefNames::NakamaSessionKey);
  const std::string account = MyAccount();

  const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: ";
  // Four kinds of bad reply: bytes that are no HTTP, valid JSON without the expected fields, a
  // body far shorter than the 900 bytes announced, and a plain refusal.
  for (const std::string& reply : {std::string("\x01\x02 junk"), ok + "2\r\n\r\n{}", ok + "900\r\n\r\n{\"Tok",
                                   std::string("HTTP/1.1 401 No\r\nContent-Length: 0\r\n\r\n")}) {
    const Testing::ScriptedServer garbage(reply);
    auto address = NakamaClient::ServerData();
    App::SetAddress(address, "http://127.0.0.1" + garbage.PortSuffix());
    // Replaces the address for the logins that follow. The scripted server lives for one round
    // only, so each round sets its own.
    NakamaClient::Init(address);
    EXPECT_THROW(Await(AskTime()), Services::BackendError) << reply;
    EXPECT_THROW(Await(NakamaClient::CustomLogin("a-bots-secret-id")), NakamaException) << reply;
  }

  NakamaClient::Init();
  EXPECT_EQ(MyAccount(), account);
  // The log has gathered everything since before the first login, failed ones included, so a
  // secret written at any step would be found.
  for (const std::string& secret : {token, SecurePrefs::GetString(PrefNames::NakamaUsedId),
                                    NakamaClient::ServerData().ServerKey, std::string("a-bots-secret-id")}) {
    EXPECT_THAT(log, testing::Not(HasSubstr(secret)));
  }
}

TEST_F(Connection, ATimeOutTellsAServerThatTookTheRequestFromOneThatIsOutOfReach) {
  ExpectError("Nakama error");
  NewGame("Ada");
  const Testing::ScriptedServer silent("");
  std::string refused;
  {
    // The inner scope ends before its port is used. By then nobody listens there, and a connection
    // to it is refused.
    const Testing::ScriptedServer closed("");
    refused = closed.PortSuffix();
  }
  const auto ask = [&](const std::string& portSuffix) {
    auto address = NakamaClient::ServerData();
    App::SetAddress(address, "http://127.0.0.1" + portSuffix);
    NakamaClient::Init(address);
    const Promise<DateTime> asked = AskTime();
    if (portSuffix == silent.PortSuffix()) {
      // The clock may move only once the request has arrived. Moved sooner, the time-out could
      // strike before the server had taken anything, which is the other case.
      silent.WaitForRequest();
      NakamaClient::ExecuteActions(5.1f);
    }
    // A refusal comes at once, with no time-out.
    while (asked.IsPending()) {
      // The refusal needs real time to come through the socket, while the client's clock is fed
      // zero so that its time-out can't be reached.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      NakamaClient::ExecuteActions(0);
    }
    bool slow = false;
    // The promise has settled by now, and slow is read straight after, so the handler has to run
    // within Catch.
    asked.Catch([&](const std::exception& error) { slow = IsSlowServer(error); });
    return slow;
  };
  EXPECT_TRUE(ask(silent.PortSuffix()));
  EXPECT_FALSE(ask(refused));
  NakamaClient::Init();
  EXPECT_NO_THROW(Await(AskTime()));
}

TEST_F(Connection, ACheatReportEndsTheSessionAndTheGameLogsInAgainOnce) {
  int again = 0;
  const Log::Listener listener(
      [&](Log::Level, std::string_view line) { again += line.find("logs in again") != line.npos; });
  NewGame("Ada");
  const std::string endedToken = SecurePrefs::GetString(PrefNames::NakamaSessionKey);
  // Nothing is returned to wait for, so Settle has to carry the report, the end of the session and
  // the new login.
  Utils::TriggerEvent(Events::GemsCheatedEvent{500});
  Settle();
  EXPECT_EQ(again, 1);
  EXPECT_TRUE(NakamaClient::Connected());
  EXPECT_NE(SecurePrefs::GetString(PrefNames::NakamaSessionKey), endedToken);
  EXPECT_NO_THROW(Await(AskTime()));
}

TEST_F(Connection, TheClockChecksBanAfterAnAbsenceLogsInAgainAtOnceAndSetsTheAccountUp) {
  NewGame("Ada");
  // The server's clock goes with the true time, so that only the device's clock is wrong.
  const auto away = [this](double seconds) {
    server_.SkipTime(seconds);
    Play(fmt::format("away {}\nwait 3", seconds));
  };
  Play("save rich\nopen-city Italy");
  away(3600);
  Play("quit");
  Player().ShiftDeviceClock(-31 * 24 * 3600);
  Play("open-city Italy");
  // A location that differs from the stored country. If the login after the ban skipped that step,
  // ExpectSetUpWith would still find ZZ.
  Await(NakamaClient::UpdateLocation("ZZ"));

  // What the player changes once the ban is on its way only the next session can send.
  std::optional<std::string> bannedToken;
  const Log::Listener listener([&](Log::Level, std::string_view line) {
    if (line.find("autoban") == line.npos) return;
    // Kept from the moment the ban is logged, so that the token of the next session can be told
    // from it.
    bannedToken = SecurePrefs::GetString(PrefNames::NakamaSessionKey);
    Saves::SaveSystem::Instance()->GetLastSave()->SelectedAvatar = "CommonGirl1";
  });
  // The same two steps as away, without its wait, so that the ban is met by the waits below and
  // not inside the script.
  server_.SkipTime(9000);
  Play("away 9000");
  Player().WaitUntil("the clock check's ban", [&] { return bannedToken.has_value(); });
  // The ban ends the session as the server takes it, and the game logs in again at once.
  Player().WaitUntil(
      "the login after the ban",
      [&] { return NakamaClient::Connected() && SecurePrefs::GetString(PrefNames::NakamaSessionKey) != *bannedToken; },
      2);
  Settle();
  EXPECT_TRUE(NakamaClient::Connected()) << "one login, not a loop of them";
  ExpectSetUpWith("CommonGirl1");
}

TEST_F(Connection, ACheatReportInTheMiddleOfALoginLogsInAgainAtOnceAndSetsTheAccountUp) {
  for (const bool resumed : {true, false}) {
    SCOPED_TRACE(resumed ? "a resumed session" : "a new session");
    int again = 0;
    const Log::Listener listener(
        [&](Log::Level, std::string_view line) { again += line.find("logs in again") != line.npos; });
    // Another name for the second round, so that it starts with a player who has not been
    // reported.
    NewGame(resumed ? "Ada" : "Bob");
    Await(NakamaClient::UpdateLocation("ZZ"));
    const std::string endedToken = SecurePrefs::GetString(PrefNames::NakamaSessionKey);
    NakamaClient::Disconnect();
    // Without a stored session there is nothing to resume, and the login has to make a new one.
    if (!resumed) NakamaClient::ForgetStoredSession();
    Saves::SaveSystem::Instance()->GetLastSave()->SelectedAvatar = "CommonGirl1";
    // Not awaited here, so that the report can cut in between the socket and the end of the login.
    const Promise<> login = NakamaClient::AutoLogin();
    ReportOnceConnected();
    // The login that was cut short still succeeds for its caller, because the restart happens
    // within it.
    EXPECT_NO_THROW(Await(login));
    EXPECT_EQ(again, 1);
    EXPECT_TRUE(NakamaClient::Connected());
    EXPECT_NE(SecurePrefs::GetString(PrefNames::NakamaSessionKey), endedToken);
    ExpectSetUpWith("CommonGirl1");
  }
}

TEST_F(Connection, ALoginThatCheatReportsKeepCuttingShortStartsOverOnlyOnce) {
  NewGame("Ada");
  NakamaClient::Disconnect();
  const Promise<> login = NakamaClient::AutoLogin();
  ReportOnceConnected();
  // The end of the first session has to be seen first. Otherwise the second report would find the
  // old socket still up and strike the same session twice.
  Player().WaitUntil("the end of the session", [] { return !NakamaClient::Connected(); });
  ReportOnceConnected();
  // The second cut uses up the one restart, so the login now fails and the client stays
  // disconnected until something asks for it.
  EXPECT_THROW(Await(login), NakamaException);
  Settle();
  EXPECT_FALSE(NakamaClient::Connected());
  EXPECT_NO_THROW(Await(AskTime())) << "the next operation logs in";
}

TEST_F(Connection, ThePlayerIsThemselvesAgainAfterTheBots) {
  NewGame("Ada");
  const std::string account = MyAccount();
  EXPECT_EQ(Await(CloudService::Instance()->GenerateBots(BotRoster::WithIds({"first-of-two", "second-of-two"}))), 2);
  // The client is left disconnected after the bots, so the next operation logs in as the player
  // instead of going on as a bot.
  EXPECT_FALSE(NakamaClient::Connected());
  EXPECT_EQ(MyAccount(), account);
}

TEST_F(Connection, RepliesOfTheWrongShapeAreToldApart) {
  ExpectError("[RPC:get_time]");
  NewGame("Ada");
  using Protocol::ClanSearchResult;
  // The reply is no ClanSearchResult. The single form answers that with an empty optional, the
  // array form below with an exception.
  EXPECT_FALSE(Await(NakamaClient::CallRpc<ClanSearchResult>("get_time", "{}")).has_value());
  EXPECT_THAT([&] { Await(NakamaClient::CallRpcArray<ClanSearchResult>("get_time", "{}")); },
              ThrowsMessage<std::exception>("Rpc result is not array"));
  // An empty array has the right shape, so it is a result and not an error.
  EXPECT_TRUE(Await(NakamaClient::CallRpcArray<ClanSearchResult>("find_random_groups", R"({"Count":5})")).empty());
}

TEST(OnlineSettings, TheAddressAndTheVariableOverrideTheFile) {
  const Files::TemporaryFolder folder;
  const std::string path = folder.Path() + "/settings.json";
  // A variable set where the tests run would win over the file, so it is cleared first.
  unsetenv(App::OnlineSettings::KeyVariable);
  EXPECT_EQ(App::OnlineSettings::Load(folder.Path(), "").ReleaseServer.Host, "");

  Files::Write(path, R"({"ReleaseServer": {"Host": "live.test", "ServerKey": "from-file"},
                         "BetaServer": {"Host": "beta.test", "Scheme": "https", "Port": 443}})");
  auto settings = App::OnlineSettings::Load(folder.Path(), "");
  // The file names neither scheme nor port here, so http and 7350 are filled in.
  EXPECT_EQ(settings.ReleaseServer.Url(), "http://live.test:7350");
  EXPECT_EQ(settings.ReleaseServer.ServerKey, "from-file");
  EXPECT_EQ(settings.BetaServer.Url(), "https://beta.test:443");

  setenv(App::OnlineSettings::KeyVariable, "from-variable", 1);
  // The address replaces scheme, host and port together. The brackets keep the colons of the IPv6
  // host apart from the one before the port.
  settings = App::OnlineSettings::Load(folder.Path(), "http://[::1]:9000");
  // Cleared before the checks, so that a later test in the same process doesn't inherit it.
  unsetenv(App::OnlineSettings::KeyVariable);
  EXPECT_EQ(settings.ReleaseServer.Url(), "http://[::1]:9000");
  EXPECT_EQ(settings.ReleaseServer.ServerKey, "from-variable");

  EXPECT_THROW(App::OnlineSettings::Load(folder.Path(), "ftp://example.test"), std::invalid_argument);
  // Broken JSON, a port above 65535 and a number where a host is expected. The message has to name
  // the file, so that its owner knows what to mend.
  for (const char* bad : {"{", R"({"BetaServer": {"Host": "a", "Port": 70000}})", R"({"GeoIpHosts": [1]})"}) {
    Files::Write(path, bad);
    EXPECT_THAT([&] { App::OnlineSettings::Load(folder.Path(), ""); }, ThrowsMessage<JsonError>(HasSubstr(path)));
  }
}

}  // namespace
}  // namespace Crownspire::Cloud
