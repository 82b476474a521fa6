/*
 * Merges three sources into one record of settings: the file gives the base, the environment
 * variable replaces the keys, and the address from the command line replaces the servers'
 * addresses. Text that can't be used ends in an exception.
 */
#include "app/online_settings.h"

#include <cstdlib>

#include "base/files.h"
#include "services/http/url.h"

namespace Crownspire::App {
namespace {

using ServerData = Cloud::NakamaClient::NakamaConnectionData;

ServerData ReadServer(const Json& json) {
  ServerData server;
  server.ServerKey = json["ServerKey"].Or("");
  server.Host = json["Host"].Or("");
  server.Port = json["Port"].Or(server.Port);
  server.Scheme = json["Scheme"].Or(server.Scheme);
  server.AuthoritiesFile = json["AuthoritiesFile"].Or("");
  // An empty host is allowed and skips the check, since it selects the embedded server.
  if (!server.Host.empty() && !Services::Url::Parse(server.Url())) {
    json.Fail("must have a host name, a port up to 65535 and the scheme http or https");
  }
  return server;
}

}  // namespace

OnlineSettings OnlineSettings::Load(const std::string& folder, const std::string& serverUrl) {
  const std::string path = folder + "/" + FileName;
  const std::optional<std::string> text = folder.empty() ? std::nullopt : Files::Read(path);
  // Without a folder or a file an empty object is parsed, which leaves every setting at its
  // default.
  const Json json = Json::Parse(text.value_or("{}"), path);
  OnlineSettings settings{ReadServer(json["BetaServer"]), ReadServer(json["ReleaseServer"]),
                          json["GeoIpHosts"].AsList<std::string>(), json["ShareSite"].Or("")};

  const char* key = std::getenv(KeyVariable);
  for (ServerData* server : {&settings.BetaServer, &settings.ReleaseServer}) {
    // A variable that is set but empty counts as not set, so it can't wipe the file's key.
    if (key != nullptr && *key != '\0') server->ServerKey = key;
    if (!serverUrl.empty()) SetAddress(*server, serverUrl);
  }
  return settings;
}

void SetAddress(ServerData& server, const std::string& url) {
  const std::optional<Services::Url> address = Services::Url::Parse(url);
  if (!address || address->Target != "/") {
    throw std::invalid_argument("--server wants an address such as http://127.0.0.1:7350");
  }
  server.Scheme = address->Secure ? "https" : "http";
  server.Host = address->Host;
  server.Port = address->Port;
}

}  // namespace Crownspire::App
