#include "game/tower/screens/tower_game_over_ui_system.h"

#include "base/number_format.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/prefs/prefs.h"
#include "game/city_screen/hud/count_panels.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/improvements/improvements_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/ads/mobile_ads_manager.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/time_helper.h"
#include "game/foundation/tween_helper.h"
#include "game/online/cloud_service.h"
#include "game/progression/store/actions_cost.h"
#include "game/tower/builders/abstract_tower_builder.h"
#include "game/tower/screens/banner_room.h"
#include "game/tower/screens/tower_play_ui_system.h"
#include "game/tower/settings/game_over_tips.h"
#include "game/tower/tower_game_system.h"

namespace Crownspire::UI {
namespace {

using Ads::MobileAdsManager;
using Enums::Currency;
using Tower::AbstractTowerBuilder;
using Tower::TowerGameSystem;
using Utils::ScoreSystem;

const Store::ActionsCost& Prices() {
  return *ScoreSystem::Instance()->ActionsCost;
}

void Click() {
  Sound::SoundSystem::Instance()->PlayClickSound();
}

}  // namespace

void TowerGameOverUiSystem::OnEnable() {
  Utils::ListenWhileActive(this, &TowerGameOverUiSystem::OnGameOver);
  Utils::ListenWhileActive<Events::ContinueUsedEvent>(this, &TowerGameOverUiSystem::OnContinueUsed);
  Utils::ListenWhileActive<Events::VideoAdLoadedEvent>(this, &TowerGameOverUiSystem::CheckVideoAdButton);
  Utils::ListenWhileActive<Events::VideoAdClosedEvent>(this, &TowerGameOverUiSystem::OnVideoAdClosed);
  Touch::Get().FingerTap.Connect(this, [this](const Finger& finger) { OnFingerTap(finger); });
}

void TowerGameOverUiSystem::OnDisable() {
  Touch::Get().FingerTap.Disconnect(this);
}

void TowerGameOverUiSystem::Start() {
  tutorialEnabled_ = TowerPlayUiSystem::Instance()->TutorialMode;
}

void TowerGameOverUiSystem::Update() {
  if (x2Running_) ShowX2Booster();
  if (Input::BackPressed() && TakesGestures()) BackToCity();
}

bool TowerGameOverUiSystem::TakesGestures() const {
  return !city_.empty() && !leaving_ && !TowerGameSystem::Instance()->IsPlaying() &&
         Time::GameTime() - gameOverTime_ > Touch::TapThreshold;
}

void TowerGameOverUiSystem::OnGameOver(const Events::GameOverEvent& event) {
  if (event.IsChallenge) return;
  city_ = Utils::DataShareSystem::Instance()->CurrentLocationName();
  gameOverTime_ = Time::GameTime();

  const AbstractTowerBuilder& builder = *AbstractTowerBuilder::Instance();
  continueButton_->SetActive(builder.GetCheckpointHeight() >= builder.Settings->CheckpointEvery - 1);
  continuePrice_->SetValue(Prices().Continue);
  x2BoosterPrice_->SetValue(Prices().X2Booster);
  ShowTip();
  ShowShareButton(static_cast<int>(event.Tower.size()) - 1);
  ShowMoneyRain();
  ShowX2Booster();
  ShowWaitingCount();
  CheckVideoAdButton();

  mainGroup_->Transform().SetMargins({.Bottom = tutorialEnabled_ ? 0 : BannerRoom()});
  mainGroup_->ReceivesInput = true;
  fade_.Kill();
  fade_ = Utils::TweenHelper::FadeIn(*mainGroup_);
}

void TowerGameOverUiSystem::OnContinueUsed() {
  mainGroup_->ReceivesInput = false;
  fade_.Kill();
  fade_ = Utils::TweenHelper::FadeOut(*mainGroup_, true);
}

void TowerGameOverUiSystem::ShowTip() {
  const auto& tips = *Utils::ResourceLoader::GetData<Tower::GameOverTips>("Tower/GameOverTips");
  const std::string term = tips.TakeTip(!tutorialEnabled_);
  tipGroup_->SetActive(!term.empty());
  if (!term.empty()) tipText_->SetTerm(term);
}

void TowerGameOverUiSystem::ShowShareButton(int score) {
  shareButton_->SetActive(!tutorialEnabled_);
  shakeTween_.Kill();
  shareButton_->Transform().Scale = {1, 1};
  if (score >= ScoreSystem::Instance()->GetBestScore(city_)) {
    shakeTween_ = Tween::PunchScale(*shareButton_, 0.3f, 1, 5, 1).SetEase(Ease::Linear).SetLoops(-1);
  }
}

void TowerGameOverUiSystem::ShowMoneyRain() {
  const Ref<ScoreSystem> score = ScoreSystem::Instance();
  moneyRainPrice_->SetValue(Prices().MoneyRainBooster);
  moneyRainBonus_->SetValue("+" + Utils::NumberFormat::ToFormattedString(score->GetMoneyRainCoins(city_), '.', 0),
                            Currency::Coins);
  moneyRainButton_->GetComponent<Button>()->SetInteractable(score->MoneyRainIsActive());
}

void TowerGameOverUiSystem::ShowX2Booster() {
  // Read anew each frame, since a clock of its own would stand still while the game is in the background.
  const double secondsLeft = ScoreSystem::Instance()->X2BoosterTimeLeft().TotalSeconds();
  x2Running_ = secondsLeft > 0;
  x2BoosterButton_->GetComponent<Button>()->SetInteractable(!x2Running_);
  x2BoosterPrice_->Object().SetActive(!x2Running_);
  x2TimeLeftText_->Object().SetActive(x2Running_);
  x2TimeLeftText_->SetText(Utils::TimeHelper::FormatTime(std::ceil(secondsLeft)));
  TowerPlayUiSystem::Instance()->Booster2X->SetActive(x2Running_);
}

void TowerGameOverUiSystem::ShowWaitingCount() {
  backCountPanel_->SetCount(Locations::ImprovementsSystem::Instance()->GetPreparedImprovementsCount(city_) +
                            BuildingsCountPanel::GetPreparedBuildingCount(city_) +
                            WondersCountPanel::GetNewWondersCount());
}

void TowerGameOverUiSystem::CheckVideoAdButton() {
  const auto& settings = Utils::OtherSettings::Get();
  const Ref<MobileAdsManager> ads = MobileAdsManager::Instance();
  const auto last = DateTime::Parse(SecurePrefs::GetString(Utils::PrefNames::LastTowerAdView));
  const bool due = (Time::UtcNow() - last.value_or(DateTime())).TotalSeconds() > settings.TowerVideoIntervalSec;
  videoAdButton_->SetActive(due && ads->VideoAvailable());
  videoAdPrice_->SetValue("+" + std::to_string(settings.TowerVideoGemsReward), Currency::Gems);
  if (due && !ads->VideoAvailable()) ads->LoadRewardAd();
}

void TowerGameOverUiSystem::ShowVideoAd() {
  Click();
  SecurePrefs::SetString(Utils::PrefNames::LastTowerAdView, Time::UtcNow().ToString());
  MobileAdsManager::Instance()->ShowRewardAd(Enums::VideoAdSources::TowerGameOver);
}

void TowerGameOverUiSystem::ContinueGame() {
  if (TowerGameSystem::Instance()->IsPlaying() || !ScoreSystem::Instance()->HaveEnough(Prices().Continue, city_))
    return;
  Click();
  AbstractTowerBuilder::Instance()->ReturnToCheckpoint();
}

void TowerGameOverUiSystem::UseX2Booster() {
  if (!ScoreSystem::Instance()->HaveEnough(Prices().X2Booster, city_)) return;
  ScoreSystem::Instance()->ActivateX2Booster(X2DurationSeconds, false);
  ShowX2Booster();
}

void TowerGameOverUiSystem::UseMoneyRain() {
  if (!ScoreSystem::Instance()->HaveEnough(Prices().MoneyRainBooster, city_)) return;
  ScoreSystem::Instance()->ActivateMoneyRain(city_);
  ShowMoneyRain();
}

void TowerGameOverUiSystem::ToogleBoosters() {
  if (boostersTween_.IsPlaying()) return;
  moneyRainButton_->Toggle();
  boostersTween_ = x2BoosterButton_->Toggle();
}

void TowerGameOverUiSystem::BackToCity() {
  if (std::exchange(leaving_, true)) return;
  Click();
  Utils::SceneSystem::Instance()->LoadLastLocation(Enums::MenuTabs::None, Enums::LocationUiStates::Playing);
  Cloud::CloudService::Instance()->CheckPrestigeSending();
}

void TowerGameOverUiSystem::ChangeCity(std::string_view name) {
  Utils::DataShareSystem::Instance()->CurrentLocation = ScoreSystem::Instance()->LocationsList->GetByName(name);
  Utils::SceneSystem::Instance()->ChangeScene(Utils::SceneSystem::TowerSceneName);
}

void TowerGameOverUiSystem::OnFingerTap(const Finger& finger) {
  if (finger.IsOverUi || finger.StartedOverUi || sharing_ || !TakesGestures()) return;
  const Ref<MobileAdsManager> ads = MobileAdsManager::Instance();
  // The tap asked for the next game, so closing the ad starts it. Should the ad never close, the next tap replays.
  const auto replayOnClose = [panel = Ref<TowerGameOverUiSystem>(this)] {
    if (panel) panel->Replay();
  };
  interstitialJustShown_ = !tutorialEnabled_ && !interstitialJustShown_ && ads->CanShowInterstitial() &&
                           ads->ShowInterstitialAd(replayOnClose);
  if (!interstitialJustShown_) Replay();
}

void TowerGameOverUiSystem::Replay() {
  if (std::exchange(leaving_, true)) return;
  // Straight back in, with no spinner: the game was saved when it ended.
  Scenes::Load(Scenes::ActiveName());
}

void TowerGameOverUiSystem::SetSharing(bool sharing) {
  sharing_ = sharing;
  mainGroup_->Object().SetActive(!sharing);
}

}  // namespace Crownspire::UI
