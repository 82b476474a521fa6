/*
 * Answers with the player's country from a stored geo-IP result while that is recent, and
 * otherwise asks a randomly picked host. A good reply replaces the result in memory and in the
 * prefs together with the time of the request. A failed one changes neither, so the older result
 * still answers and the next call tries again. Lookups finish through the polling in Update.
 */
#include "game/online/country/country_detector.h"

#include "base/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/storage/pref_names.h"

namespace Crownspire::Cloud {
namespace {

namespace PrefNames = Utils::PrefNames;

struct Hosts {
  std::vector<std::string> All;
};

void ReportToAnalytics(const std::string& message) {
  Utils::AnalyticsSystem::Instance()->NewErrorEvent(Utils::AnalyticsMessageSeverity::Warning, message);
}

}  // namespace

GeoData GeoData::FromFreeGeoIpData(const Json& reply) {
  // The service's field names differ from those used for storage, so a reply can't be read with
  // FromJson.
  return {reply["ip"].Or(""), reply["country_code"].Or(""), reply["country_name"].Or("")};
}

GeoData GeoData::FromJson(const Json& json) {
  return {json["Ip"].Or(""), json["CountryCode"].Or(""), json["CountryName"].Or("")};
}

Json GeoData::ToJson() const {
  // These keys must match the ones in FromJson, or results already stored on devices can't be read
  // back.
  return Json::Object({{"Ip", Ip}, {"CountryCode", CountryCode}, {"CountryName", CountryName}});
}

std::vector<std::string>& CountryDetector::GeoIpHosts() {
  return Utils::RunState<Hosts>().All;
}

void CountryDetector::OnCreated() {
  // Text that doesn't parse leaves geoData_ unset, which KnownCountry reports as an error.
  if (const auto stored = Json::TryParse(SecurePrefs::GetString(PrefNames::GeoData))) {
    geoData_ = GeoData::FromJson(*stored);
  }
}

Promise<std::string> CountryDetector::GetCountryCode(bool forceInternetCheck) {
  const DateTime last = DateTime::Parse(SecurePrefs::GetString(PrefNames::LastGeoRequestTime)).value_or(DateTime());
  // After a good reply at 12:00, a call at 12:59 gets the stored country and one at 13:01 starts a
  // new lookup.
  if (!forceInternetCheck && (Time::UtcNow() - last).TotalMinutes() <= RequestIntervalMins) return KnownCountry();

  const Promise<std::string> country;
  const std::string address = PickGeoIpServer();
  service_.Lookup(address, std::chrono::seconds(Timeout), Utils::ResourceLoader::InternationalFlagCode,
                  [this, address, country](const Services::HttpResponse& response) {
                    // The response is taken in first, so that a new answer is the one forwarded.
                    // KnownCountry settles the promise after a failed lookup too, so the caller
                    // isn't left waiting.
                    TakeResponse(address, response);
                    KnownCountry().Forward(country);
                  });
  return country;
}

std::string CountryDetector::PickGeoIpServer() {
  const std::vector<std::string>& hosts = GeoIpHosts();
  return hosts.empty() ? "" : Services::GeoIp::AddressOf(hosts[Random::Range(0, static_cast<int>(hosts.size()))]);
}

void CountryDetector::TakeResponse(const std::string& address, const Services::HttpResponse& response) {
  // Status 0 means that no HTTP answer came. Timeouts and HTTP error codes go unlogged here and
  // end at the check below.
  if (response.Status == 0 && !response.TimedOut) {
    Log::Error("`{}` error: {}", address, response.Error);
    if (response.Error != Services::GeoIp::UnknownHostError) ReportToAnalytics("freegeoip error: " + response.Error);
  }
  if (!response.Succeeded()) return;

  try {
    // Parse throws before the assignment, so a malformed body leaves the earlier result in place.
    geoData_ = GeoData::FromFreeGeoIpData(Json::Parse(response.Body));
  } catch (const JsonError& error) {
    Log::Error("json parse error: {}", error.what());
    return ReportToAnalytics("freegeoip json parse error");
  }
  SecurePrefs::SetString(PrefNames::GeoData, geoData_->ToJson().Dump());
  // Written only after a usable reply, since this time is what holds back the next request.
  SecurePrefs::SetString(PrefNames::LastGeoRequestTime, Time::UtcNow().ToString());
}

Promise<std::string> CountryDetector::KnownCountry() const {
  if (!geoData_) return Promise<std::string>::Rejected(std::runtime_error(Error));
  return Promise<std::string>::Resolved(geoData_->CountryCode);
}

}  // namespace Crownspire::Cloud
