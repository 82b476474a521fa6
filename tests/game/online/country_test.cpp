/*
 * Checks where the player's country comes from, how long an answer is kept and what stands in for
 * one that fails. Each Ask points the detector at a new service with a single scripted reply.
 */
#include "game/online/country/country_detector.h"
#include "game/support/await.h"
#include "game/support/game_test.h"
#include "services/http/scripted_server.h"

namespace Crownspire::Cloud {
namespace {

std::string Reply(const std::string& status, const std::string& body) {
  return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

class Country : public GameTest {
 protected:
  std::string Ask(const std::string& reply, bool forced = false) {
    // Lives only for this call, so the address is set each time and the answer awaited before
    // returning.
    const Testing::ScriptedServer service(reply);
    CountryDetector::GeoIpHosts() = {"http://127.0.0.1" + service.PortSuffix()};
    return Await(*this, CountryDetector::Instance()->GetCountryCode(forced));
  }
};

TEST_F(Country, ComesFromTheLocaleOrTheServiceAndIsKeptForAnHour) {
  setenv("LC_ALL", "pt_BR.UTF-8", 1);
  Wait(1);
  // BR is still the answer below, so the locale was read during the wait.
  unsetenv("LC_ALL");
  const std::string spain = Reply("200 OK", R"({"ip":"192.0.2.1","country_code":"ES","country_name":"Spain"})");
  const std::string italy = Reply("200 OK", R"({"country_code":"IT"})");
  EXPECT_EQ(Ask(spain), "BR");
  EXPECT_EQ(Ask(spain, true), "ES");
  // After 59 minutes ES still stands; two more make 61, and the service is asked again.
  Away(59 * 60);
  EXPECT_EQ(Ask(italy), "ES");
  Away(2 * 60);
  EXPECT_EQ(Ask(italy), "IT");
}

TEST_F(Country, AFailureGivesTheLastAnswerOrNoGeoData) {
  ExpectError("json parse error");
  ExpectError("/json/` error:");
  const Testing::ScriptedServer broken(Reply("503 Busy", ""));
  Files::Write(Options().DataFolder + "/settings.json",
               fmt::format(R"({{"GeoIpHosts": ["http://127.0.0.1{}"]}})", broken.PortSuffix()));
  Wait(1);
  const std::string failures[] = {Reply("503 Busy", ""), Reply("200 OK", "<html>"), "junk"};
  for (const std::string& failure : failures) {
    EXPECT_THAT([&] { Ask(failure); }, testing::ThrowsMessage<std::exception>("NoGeoData"));
  }

  EXPECT_EQ(Ask(Reply("200 OK", R"({"country_code":"FR"})")), "FR");
  // FR has to outlive a restart, so it must come from storage.
  Quit();
  Wait(1);
  for (const std::string& failure : failures) EXPECT_EQ(Ask(failure, true), "FR");
}

}  // namespace
}  // namespace Crownspire::Cloud
