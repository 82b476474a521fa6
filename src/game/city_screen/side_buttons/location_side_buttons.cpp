/*
 * Decides when the gift, workers and video buttons slide in, and what the clan badge says. Focus,
 * the end of a pause and a return to the empty menu screen merely set needUpdate_; the next Update
 * then hides everything and starts one new round of checks. The round waits for the internet time,
 * since the gift and workers checks rest on DailyGiftsService. The video button is also checked
 * between rounds, when an ad has loaded or a booster was used.
 */
#include "game/city_screen/side_buttons/location_side_buttons.h"

#include "base/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/city_screen/location_ui_system.h"
#include "game/clans/clans_service.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/ads/mobile_ads_manager.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/gifts/daily_gifts_service.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI {

using Clans::ClansService;
using Enums::MenuScreens;
using Store::DailyGiftsService;
using Utils::OtherSettings;
using Utils::ScoreSystem;

void LocationSideButtons::OnEnable() {
  Utils::ListenWhileActive<Events::X2BoosterUsed>(this, &LocationSideButtons::CheckVideo);
  Utils::ListenWhileActive<Events::VideoAdLoadedEvent>(this, &LocationSideButtons::CheckVideo);
  Utils::ListenWhileActive<Events::VideoAdClosedEvent>(this, &LocationSideButtons::OnVideoAdClosed);
  Utils::ListenWhileActive(this, &LocationSideButtons::OnMenuScreenShow);
}

void LocationSideButtons::OnMenuScreenShow(const Events::MenuScreenShowEvent& event) {
  // The flag is only ever added to here, so a screen that isn't Empty can't cancel a request
  // already waiting.
  needUpdate_ |= event.NextScreen == MenuScreens::Empty;
}

void LocationSideButtons::Update() {
  // Several requests in one frame, such as focus and the end of a pause, become a single Reset.
  // The flag starts as true, so the first Update runs one as well.
  if (std::exchange(needUpdate_, false)) Reset();
}

void LocationSideButtons::Reset() {
  // The checks skip a button that is already active, so without hiding them first none would slide
  // in again, and one whose condition no longer holds would stay.
  for (SideSlide* button : {&dailyGiftButton_, &workersButton_, &videoAdButton_}) button->Hide();
  HideClansIcon();
  StartRoutine(CheckButtons());
}

Routine LocationSideButtons::CheckButtons() {
  co_await EndOfFrame{};
  // Finally runs the checks when the time request fails too, so the video button and the clan
  // badge don't depend on its success.
  DailyGiftsService::Instance()->CheckInternetTime().While(this).Finally([this] {
    CheckWorkers();
    CheckGift();
    CheckVideo();
    CheckClans();
  });
}

void LocationSideButtons::CheckWorkers() {
  const DailyGiftsService& gifts = *DailyGiftsService::Instance();
  const bool hasWonders = ScoreSystem::Instance()->AllCrowns() >= OtherSettings::Get().PrestigeForWondersUnlock;
  if (hasWonders && gifts.HaveInternet() && !gifts.TimeCheated() && !workersButton_.IsActive())
    workersButton_.SlideIn();
}

void LocationSideButtons::CheckGift() {
  if (DailyGiftsService::Instance()->CanActivate() && !dailyGiftButton_.IsActive())
    dailyGiftButton_.SlideIn(GiftsDelay);
}

void LocationSideButtons::CheckVideo() {
  const ScoreSystem& score = *ScoreSystem::Instance();
  Ads::MobileAdsManager& ads = *Ads::MobileAdsManager::Instance();
  // Too few crowns or a running booster puts the button away. Otherwise, with no video ready, one
  // is requested, and VideoAdLoadedEvent leads back here to slide the button in.
  if (score.AllCrowns() < OtherSettings::Get().PrestigeForVideoAds || score.X2BoosterIsActive()) {
    videoAdButton_.Park();
  } else if (!ads.VideoAvailable() || videoAdButton_.IsActive()) {
    ads.LoadRewardAd();
  } else {
    videoAdButton_.SlideIn();
  }
}

void LocationSideButtons::CheckClans() {
  // A clan member is alerted when a challenge is ready. A player without a clan is alerted until
  // the clans window has been opened once, provided that groups can be used.
  const auto needsAttention = [](const std::optional<Clans::ClanInfo>& clan) {
    if (clan) return ClansService::Instance()->IsChallengeReady();
    const bool neverOpened = Prefs::GetInt(Utils::PrefNames::ClansWindowOpenedOnce) == 0;
    return Promise<bool>::Resolved(neverOpened && ClansService::CanUseGroups());
  };
  const auto showBadge = [this](bool attention) {
    return ClansService::Instance()->GetUnreadMessagesCount().While(this).Then([this, attention](int unread) {
      // The alert wins over the count: with 3 unread messages the badge says "!" if there is an
      // alert and "3" if not. With neither an alert nor messages it is hidden.
      clanChallengeIconText_->SetText(attention ? "!" : std::to_string(unread));
      clanChallengeIcon_->SetActive(attention || unread > 0);
    });
  };
  const auto fail = [this](const std::exception& error) {
    Log::Warning("Can't check the clan's news: {}", error.what());
    HideClansIcon();
  };
  ClansService::Instance()->GetMyClan(true).While(this).Then(needsAttention).Then(showBadge).Catch(fail);
}

void LocationSideButtons::GiftClick() {
  dailyGiftButton_.SlideOut();
  MainUiSystem& menus = *MainUiSystem::Instance();
  menus.ShowScreen(MenuScreens::Gifts, Enums::Direction::Left);
  // For one use, the gifts screen's button leads back to the empty screen, moving right since the
  // screen came in to the left. Arriving there sets needUpdate_, so the side buttons are checked
  // again.
  Node(*menus.GiftsScreen).Get<Buttons::ScreenChangeButton>().SetOneUse(MenuScreens::Empty, Enums::Direction::Right);
}

void LocationSideButtons::VideoAdCancelClick() {
  SecurePrefs::SetBool(Utils::PrefNames::X2TweenPaused, true);
  LocationUiSystem::Instance()->ClosePopup();
}

void LocationSideButtons::ShowClansClick() {
  LocationUiSystem::Instance()->ShowClansPanel();
}

}  // namespace Crownspire::UI
