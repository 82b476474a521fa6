/*
 * Finds the device's country, either from the locale or by a web request. Without an address,
 * Lookup calls back before it returns, with a reply shaped like the service's; otherwise the
 * callback comes from Poll.
 */
#include "services/geo_ip/geo_ip.h"

#include <cstdlib>
#include <optional>

#include "base/json.h"
#include "base/text.h"

namespace Crownspire::Services {
namespace {

/// The "DE" of "de_DE.UTF-8". Whoever reads English but lives elsewhere has usually set the formats to that place.
std::optional<std::string> LocaleCountry() {
  for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
    const char* value = std::getenv(variable);
    const std::string_view locale = value != nullptr ? value : "";
    // Cuts off the encoding and any modifier first. "C.UTF-8" leaves the single part "C", which
    // names no country, so the next variable is tried.
    const std::vector<std::string> parts = Strings::Split(locale.substr(0, locale.find_first_of(".@")), '_');
    if (parts.size() == 2 && parts[1].size() == 2) return Strings::ToUpper(parts[1]);
  }
  return std::nullopt;
}

}  // namespace

std::string GeoIp::AddressOf(const std::string& host) {
  return (host.find("://") == std::string::npos ? "https://" + host : host) + "/json/";
}

void GeoIp::Lookup(const std::string& address, std::chrono::seconds timeout, const std::string& fallbackCountry,
                   std::function<void(const HttpResponse&)> onDone) {
  if (address.empty()) {
    const Json reply = Json::Object({{"country_code", LocaleCountry().value_or(fallbackCountry)}});
    return onDone({.Status = 200, .Body = reply.Dump()});
  }
  if (!http_) http_ = std::make_unique<HttpClient>();
  http_->Send({.Url = address, .Timeout = timeout}, [onDone](HttpResponse response) {
    // The resolver's message may have more text around these words, hence the search; callers can
    // then compare with one fixed error.
    if (response.Error.find("Host not found") != std::string::npos) response.Error = UnknownHostError;
    onDone(response);
  });
}

void GeoIp::Poll() {
  if (http_) http_->Poll();
}

}  // namespace Crownspire::Services
