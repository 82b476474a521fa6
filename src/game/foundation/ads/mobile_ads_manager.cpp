/*
 * Decides when ads may start, sends each request to the handler that serves the format, and passes
 * the handlers' notices on to the game. `Start` initializes at once unless the consent question is
 * still open; in that case `UpdateConsentStatus` does it later. The settings name a network for
 * each format, and formats with the same network share one handler. Notices come back through
 * `OnNotice`, which also plans retries and records when an interstitial closed.
 */
#include "game/foundation/ads/mobile_ads_manager.h"

#include <stdexcept>

#include "base/log.h"
#include "game/foundation/ads/ad_mob_network_handler.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/legal/legal_manager.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Ads {
namespace {

const MobileAdsSettings& Settings() {
  return *Utils::ResourceLoader::GetData<MobileAdsSettings>("MobileAdsSettings");
}

const std::string& NetworkIdOf(AdFormat format) {
  const PlatformSettings& networks = Settings().CurrentPlatformSettings;
  if (format == AdFormat::Banner) return networks.BannerNetworkId;
  return format == AdFormat::Interstitial ? networks.InterstitialNetworkId : networks.RewardNetworkId;
}

// Only a question not yet asked holds the ads back. Once it has been asked they start, whatever
// the answer was.
bool AwaitsConsent() {
  const Ref<Legal::LegalManager> legal = Legal::LegalManager::Instance();
  return legal->IsConsentRequired() && !legal->HasAskedAboutConsent();
}

// The opened event goes out with the request to show, before the network reports the ad as open.
void AnnounceVideo(AdNotice notice) {
  if (notice == AdNotice::Loaded) Utils::TriggerEvent(Events::VideoAdLoadedEvent{});
  if (notice == AdNotice::Showing) Utils::TriggerEvent(Events::VideoAdOpenedEvent{});
  if (notice == AdNotice::Closed) Utils::TriggerEvent(Events::VideoAdClosedEvent{});
}

}  // namespace

bool MobileAdsManager::AreAdsEnabled() const {
  return Settings().AdsEnabled;
}

bool MobileAdsManager::IsShowingOverlayedAds() const {
  return InterstitialAdState() == AdState::Showing || RewardAdState() == AdState::Showing;
}

// The time counts from the last close, and passes if there was none yet. With 60 seconds in the
// settings, 45 seconds after a close is too early and exactly 60 is enough.
bool MobileAdsManager::HasPassedEnoughTimeBetweenInterstitials() const {
  return !interstitialLastShownAt_ ||
         (Time::UtcNow() - *interstitialLastShownAt_).TotalSeconds() >= Settings().SecondsBetweenInterstitials;
}

// The waiting time is checked only here. `ShowInterstitialAd` doesn't look at it, so a caller that
// wants to keep to it has to ask this first.
bool MobileAdsManager::CanShowInterstitial() const {
  return !IsShowingOverlayedAds() && InterstitialAdState() == AdState::Loaded &&
         HasPassedEnoughTimeBetweenInterstitials();
}

void MobileAdsManager::ShowBannerAd() {
  if (AdNetworkHandler* handler = ReadyHandler(AdFormat::Banner)) handler->Show(AdFormat::Banner);
}

void MobileAdsManager::HideBannerAd(bool forceHide) {
  // Forcing skips the test for initialization, but there must still be a handler for the banner.
  if (AdNetworkHandler* handler = ReadyHandler(AdFormat::Banner, forceHide)) handler->HideBannerAd();
}

float MobileAdsManager::GetBannerHeightInPixels() const {
  AdNetworkHandler* handler = HandlerOf(AdFormat::Banner);
  return handler != nullptr ? handler->GetBannerHeightInPixels() : 0;
}

BannerPosition MobileAdsManager::GetBannerPosition() const {
  const AdNetworkHandler* handler = HandlerOf(AdFormat::Banner);
  return handler != nullptr ? handler->GetBannerPosition() : BannerPosition::Bottom;
}

bool MobileAdsManager::ShowInterstitialAd(std::function<void()> onFinished) {
  AdNetworkHandler* handler = ReadyHandler(AdFormat::Interstitial);
  if (handler == nullptr) return false;
  onInterstitialAdClosedCallback_ = std::move(onFinished);
  return handler->Show(AdFormat::Interstitial);
}

bool MobileAdsManager::ShowRewardAd(Enums::VideoAdSources adSource, Locations::UserBuilding* buildingSource) {
  // In the editor no video plays: the reward event is sent at once, with the same source and
  // building.
  if (Application::Get().IsEditor) {
    Utils::TriggerEvent(Events::VideoAdRewardEvent{adSource, buildingSource});
    return true;
  }
  AdNetworkHandler* handler = ReadyHandler(AdFormat::Reward);
  if (handler == nullptr) return false;
  // Noted before the video starts, because the network's reward callback brings only an id and an
  // amount; `RewardAdGranted` adds these two to the event. The building is kept as a bare pointer,
  // so it must live until the reward has come.
  viewingAdSource_ = adSource;
  buildingSource_ = buildingSource;
  Utils::AnalyticsSystem::Instance()->NewDesignEvent(Utils::AnalyticsNames::VideoAdShow(adSource), 1);
  return handler->Show(AdFormat::Reward);
}

void MobileAdsManager::UpdateConsentStatus(Legal::ConsentType consentStatus) {
  Log::Info("Setting consent status to: {}", Enums::Name(consentStatus));
  // On this path the given status isn't handed over. `InitializeAds` asks the `LegalManager`
  // instead, so the answer must be recorded there before this call.
  if (!isInitialized_) {
    InitializeAds();
    return;
  }
  for (const auto& [id, handler] : networkHandlers_) handler->SetConsentStatus(consentStatus);
}

void MobileAdsManager::OnCreated() {
  // Broken settings are reported at start-up, even while ads wait for consent.
  Settings();
}

void MobileAdsManager::Start() {
  if (!AwaitsConsent()) InitializeAds();
}

// May be called repeatedly. While ads are switched off or consent is open it returns without
// setting the flag, so a later call can still succeed.
void MobileAdsManager::InitializeAds() {
  if (isInitialized_) return;
  Log::Info("Initializing ads");
  if (!AreAdsEnabled()) {
    Log::Info("Ads are not enabled in settings, ads will not be initialized or requested");
    return;
  }
  if (AwaitsConsent()) return;
  CreateAdNetworkHandlers();
  // Set before the signal, so that its listeners can already make requests. The first preloads
  // have run by then; they go through the handlers directly and don't need the flag.
  isInitialized_ = true;
  OnInitialized.Emit();
}

void MobileAdsManager::CreateAdNetworkHandlers() {
  networkHandlers_.clear();
  // All formats are enabled before any handler is initialized, because `Initialize` preloads only
  // those enabled by then. If one network serves all three, its handler gets three calls of
  // `Enable` and one of `Initialize`.
  for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Reward}) {
    if (IsFormatEnabled(format)) CreateAdNetworkHandler(NetworkIdOf(format)).Enable(format);
  }
  for (const auto& [id, handler] : networkHandlers_) {
    // Consent comes before `Initialize`, so that the first ad requests already carry it.
    handler->SetConsentStatus(Legal::ToConsentType(Legal::LegalManager::Instance()->HasConsent()));
    handler->Initialize();
  }
}

AdNetworkHandler& MobileAdsManager::CreateAdNetworkHandler(const std::string& networkId) {
  // Thrown before the map is touched, so an unknown id leaves no empty entry behind.
  if (networkId != MobileAdsSettings::AdMobNetworkId) throw std::runtime_error("Unknown ad network id: " + networkId);
  std::unique_ptr<AdNetworkHandler>& handler = networkHandlers_[networkId];
  // The signals are connected only when the handler is created; doing so for each format would
  // deliver a notice several times.
  if (!handler) {
    handler = std::make_unique<AdMobNetworkHandler>(*Utils::Mobile::Get().Ads, Settings().AdMobConfig);
    handler->OnAdNotice.Connect(this, std::bind_front(&MobileAdsManager::OnNotice, this));
    handler->OnRewardAdGranted.Connect(this, std::bind_front(&MobileAdsManager::RewardAdGranted, this));
  }
  return *handler;
}

bool MobileAdsManager::IsFormatEnabled(AdFormat format) const {
  return AreAdsEnabled() && NetworkIdOf(format) != MobileAdsSettings::DisabledNetworkId;
}

AdNetworkHandler* MobileAdsManager::HandlerOf(AdFormat format) const {
  const auto found = networkHandlers_.find(NetworkIdOf(format));
  return found != networkHandlers_.end() ? found->second.get() : nullptr;
}

// Null tells the caller to drop the request. That is silent before initialization, and logged when
// the format has no handler.
AdNetworkHandler* MobileAdsManager::ReadyHandler(AdFormat format, bool force) const {
  if (!isInitialized_ && !force) return nullptr;
  AdNetworkHandler* handler = HandlerOf(format);
  if (handler == nullptr) Log::Warning("{} ads are not enabled", FormatName(format));
  return handler;
}

AdState MobileAdsManager::StateOf(AdFormat format) const {
  const AdNetworkHandler* handler = HandlerOf(format);
  return handler != nullptr ? handler->State(format) : AdState::None;
}

void MobileAdsManager::Load(AdFormat format) {
  AdNetworkHandler* handler = ReadyHandler(format);
  if (handler == nullptr) return;
  // A load made now replaces the retry that is waiting.
  retries_[format].Stop();
  handler->Load(format);
}

Routine MobileAdsManager::Retry(AdFormat format) {
  co_await WaitSeconds{RetryWaitTime};
  // Checked again after the wait, since another request may have started a load in the meantime.
  if (StateOf(format) == AdState::None) Load(format);
}

void MobileAdsManager::OnNotice(AdFormat format, AdNotice notice) {
  if (notice == AdNotice::FailedToLoad && RetryLoadIfFailed) {
    // At most one retry waits for each format; a new failure starts the wait over.
    retries_[format].Stop();
    retries_[format] = StartRoutine(Retry(format));
  }
  if (format == AdFormat::Interstitial && notice == AdNotice::Closed) {
    // Stamped before the callback runs, so a callback that asks `CanShowInterstitial` already
    // finds the new waiting time in force.
    interstitialLastShownAt_ = Time::UtcNow();
    // A copy, since the callback may show the next interstitial.
    if (const std::function<void()> callback = onInterstitialAdClosedCallback_) callback();
  }
  OnAdNotice.Emit(format, notice);
  if (format == AdFormat::Reward) AnnounceVideo(notice);
}

// The id and the amount reach only the signal's listeners. The game's event carries the source and
// the building that `ShowRewardAd` noted.
void MobileAdsManager::RewardAdGranted(const std::string& rewardId, double rewardAmount) {
  OnRewardAdGranted.Emit(rewardId, rewardAmount);
  Utils::TriggerEvent(Events::VideoAdRewardEvent{viewingAdSource_, buildingSource_});
}

}  // namespace Crownspire::Ads
