#pragma once

#include <string>

#include "engine/core/scene_singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/foundation/events/tower_events.h"
#include "game/tower/screens/rolling_tween.h"
#include "game/ui/widgets/count_badge.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire {
struct Finger;
}

namespace Crownspire::UI {

/// What a lost tower game offers: a continue, boosters, a video, sharing, the way back, and a replay on any other tap.
class TowerGameOverUiSystem : public SceneSingleton<TowerGameOverUiSystem> {
 public:
  static constexpr int X2DurationSeconds = 86'400;

  void Layout(Node root);

  /// Those that cost something do nothing when it can't be paid.
  void ContinueGame();
  void UseX2Booster();
  void UseMoneyRain();
  void ShowVideoAd();
  void ToogleBoosters();
  void BackToCity();
  /// Starts a tower game in that city, unlocked or not, so no button of the player's leads here.
  void ChangeCity(std::string_view name);

  void PrepareToTowerScreenshoot() { SetSharing(true); }
  void ReturnFromTowerScreenshoot() { SetSharing(false); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void OnGameOver(const Events::GameOverEvent& event);
  void OnContinueUsed();
  void OnFingerTap(const Finger& finger);
  void Replay();
  void OnVideoAdClosed() { videoAdButton_->SetActive(false); }

  /// False at first, so that the tap that lost the game doesn't also leave it.
  bool TakesGestures() const;
  void ShowTip();
  void ShowShareButton(int score);
  void ShowMoneyRain();
  void ShowX2Booster();
  void ShowWaitingCount();
  void CheckVideoAdButton();
  void SetSharing(bool sharing);

  Ref<CanvasGroup> mainGroup_;
  Ref<GameObject> shareButton_;
  Ref<CountBadge> backCountPanel_;
  Ref<CurrencyGroup> continuePrice_;
  Ref<CurrencyGroup> x2BoosterPrice_;
  Ref<CurrencyGroup> moneyRainPrice_;
  Ref<CurrencyGroup> moneyRainBonus_;
  Ref<CurrencyGroup> videoAdPrice_;
  Ref<GameObject> tipGroup_;
  Ref<Text> tipText_;
  Ref<RollingTween> x2BoosterButton_;
  Ref<RollingTween> moneyRainButton_;
  Ref<Text> x2TimeLeftText_;
  Ref<GameObject> continueButton_;
  Ref<GameObject> videoAdButton_;

  std::string city_;
  double gameOverTime_ = 0;
  Tween fade_;
  Tween boostersTween_;
  Tween shakeTween_;
  bool x2Running_ = false;
  bool tutorialEnabled_ = false;
  bool interstitialJustShown_ = false;
  bool sharing_ = false;
  bool leaving_ = false;
};

}  // namespace Crownspire::UI
