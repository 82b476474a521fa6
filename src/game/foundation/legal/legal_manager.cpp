/*
 * Works out at startup whether the player has to be asked for consent, and passes later answers on
 * to storage and the ads manager. OnCreated starts the lookup, LocationFrom reads the reply as a
 * UserLocation, and ApplyLocation stores what follows from it. Whatever goes wrong on the way ends
 * as Unknown, which is treated like a player inside the EEA.
 */
#include "game/foundation/legal/legal_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/asset_bundle.h"
#include "game/foundation/ads/mobile_ads_manager.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/resources/resource_loader.h"
#include "services/http/http_client.h"

namespace Crownspire::Legal {
namespace {

constexpr char LookupPath[] = "/getconfig/pubvendors";
constexpr std::chrono::seconds LookupTimeout{2};

struct LegalSettings {
  /// Such as "https://ads.example.org". While it is empty, every player is asked.
  std::string EeaLookupOrigin;
  /// Web addresses, or the names of files in the bundle "pages".
  std::string PrivacyPolicyUrl;
  std::string TermsOfServiceUrl;

  static LegalSettings FromJson(const Json& json) {
    return {json["EeaLookupOrigin"].Or(""), json["PrivacyPolicyUrl"].AsString(), json["TermsOfServiceUrl"].AsString()};
  }
};

const LegalSettings& Settings() {
  return *Utils::ResourceLoader::GetData<LegalSettings>("LegalSettings");
}

void OpenPage(const std::string& page) {
  const std::optional<AssetBundle> pages = AssetBundle::Open("pages");
  const std::optional<std::string> file = pages ? pages->Locate(page) : std::nullopt;
  Utils::Mobile::Get().ThisDevice->OpenLink(file ? "file://" + Strings::Replace(Strings::UrlEscape(*file), "%2F", "/")
                                                 : page);
}

UserLocation LocationFrom(const Services::HttpResponse& response) {
  if (!response.Succeeded()) {
    Log::Warning("Error when checking users location, error: {}",
                 response.Status == 0 ? response.Error : fmt::format("HTTP {}", response.Status));
    return UserLocation::Unknown;
  }
  const std::optional<Json> body = Json::TryParse(response.Body);
  const Json answer = body && body->IsObject() ? (*body)["is_request_in_eea_or_unknown"] : Json();
  // A body that isn't JSON, isn't an object or lacks a boolean under this key lands here, so only
  // an explicit false yields NotInEEA.
  if (!answer.IsBool()) return UserLocation::Unknown;
  return answer.AsBool() ? UserLocation::InEEA : UserLocation::NotInEEA;
}

}  // namespace

void LegalManager::SetUserConsent(bool hasConsent) {
  Log::Info("Setting user consent to {}", hasConsent ? "True" : "False");
  LegalRepository::SetUserConsent(hasConsent);
  Ads::MobileAdsManager::Instance()->UpdateConsentStatus(ToConsentType(hasConsent));
}

bool LegalManager::ToggleUserConsent() {
  SetUserConsent(!HasConsent());
  return HasConsent();
}

void LegalManager::OpenPrivacyPolicy() {
  OpenPage(Settings().PrivacyPolicyUrl);
}

void LegalManager::OpenTermsOfService() {
  OpenPage(Settings().TermsOfServiceUrl);
}

void LegalManager::OnCreated() {
  // The lookup runs again at each start until the question is marked as asked, which ApplyLocation
  // itself does for players outside the EEA.
  if (!HasAskedAboutConsent()) StartRoutine(CheckIsInEEA());
}

Routine LegalManager::CheckIsInEEA() {
  if (Settings().EeaLookupOrigin.empty()) {
    ApplyLocation(UserLocation::Unknown);
    co_return;
  }
  std::optional<Services::HttpResponse> response;
  Services::HttpClient client;
  // The callback writes to a local of this routine, which must therefore not end before the reply
  // is in. The loop sees to that, and gives the client its turn once per frame without blocking
  // the game.
  client.Send({.Url = Settings().EeaLookupOrigin + LookupPath, .Timeout = LookupTimeout},
              [&response](const Services::HttpResponse& reply) { response = reply; });
  while (!response) {
    co_await NextFrame{};
    client.Poll();
  }
  ApplyLocation(LocationFrom(*response));
}

void LegalManager::ApplyLocation(UserLocation location) {
  LegalRepository::SetConsentRequired(location != UserLocation::NotInEEA);
  if (location == UserLocation::NotInEEA) {
    // Consent counts as given unless the player has refused it, and a refusal stands wherever they are.
    LegalRepository::SetUserConsent(HasConsent());
    LegalRepository::MarkAskedAboutConsent();
  }
  Log::Info("User EEA: {}", Enums::Name(location));
}

}  // namespace Crownspire::Legal
