#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/http/http_client.h"

namespace Crownspire::Services {

/// Asks a geo-IP service where the device is. It answers with JSON that holds "ip", "country_code" and "country_name".
class GeoIp {
 public:
  /// The error of a response when the host's name is unknown.
  static constexpr char UnknownHostError[] = "Could not resolve host";

  /// The address to ask at a host. One that is given without a scheme is asked over HTTPS.
  static std::string AddressOf(const std::string& host);

  /// With no address it answers at once, with the country of the system's locale or else with `fallbackCountry`.
  void Lookup(const std::string& address, std::chrono::seconds timeout, const std::string& fallbackCountry,
              std::function<void(const HttpResponse&)> onDone);
  /// Call it once a frame.
  void Poll();

 private:
  std::unique_ptr<HttpClient> http_;
};

}  // namespace Crownspire::Services
