#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/promise.h"
#include "game/foundation/persistent_singleton.h"
#include "services/geo_ip/geo_ip.h"

namespace Crownspire::Cloud {

/// Where a geo-IP service found the device.
struct GeoData {
  std::string Ip;
  std::string CountryCode;
  std::string CountryName;

  /// From the service's reply.
  static GeoData FromFreeGeoIpData(const Json& reply);
  static GeoData FromJson(const Json& json);
  Json ToJson() const;
};

/// Finds the player's country, for the flag on the leaderboards, and keeps the answer for an hour.
class CountryDetector final : public Utils::PersistentSingleton<CountryDetector> {
 public:
  static constexpr int RequestIntervalMins = 60;
  /// In seconds.
  static constexpr int Timeout = 5;
  static constexpr char Error[] = "NoGeoData";

  /// The interchangeable hosts of the service, from the settings. With none, the system's locale answers.
  static std::vector<std::string>& GeoIpHosts();

  /// When the service fails, an earlier answer of any age serves. Rejects with `Error` when there has been none.
  Promise<std::string> GetCountryCode(bool forceInternetCheck);

 private:
  void OnCreated() override;
  void Update() override { service_.Poll(); }

  static std::string PickGeoIpServer();
  void TakeResponse(const std::string& address, const Services::HttpResponse& response);
  Promise<std::string> KnownCountry() const;

  std::optional<GeoData> geoData_;
  Services::GeoIp service_;
};

}  // namespace Crownspire::Cloud
