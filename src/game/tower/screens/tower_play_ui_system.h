#pragma once

#include <string>

#include "engine/core/scene_singleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

/// What is shown over a running tower game: the height, the streak, the balances, this game's coins and undo.
class TowerPlayUiSystem : public SceneSingleton<TowerPlayUiSystem> {
 public:
  static constexpr float StreakHideDelay = 0.2f;
  static constexpr float LastScoreShowTime = 0.2f;
  static constexpr char ItalyName[] = "Italy";

  /// Set it before the scene's start hooks. The game then waits for the tutorial, and shows no ads and no tips.
  bool TutorialMode = false;
  /// The sign that the x2 booster runs.
  Ref<GameObject> Booster2X;

  void Layout(Node root);

  void UndoBlock();
  std::string GetScore() const { return towerHeightText_->GetText(); }
  void PrepareToTowerScreenshoot() { ShowMoney(false); }
  void ReturnFromTowerScreenshoot() { ShowMoney(true); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnGameStart(const Events::GameStartEvent& event);
  void OnBlockHit(const Events::BlockHitEvent& event);
  void OnCoinsChanged(const Events::CoinsChanged& event);
  void OnBlockCancel(const Events::BlockCancelEvent& event);
  void OnGameOver(const Events::GameOverEvent& event);
  void OnContinueUsed(const Events::ContinueUsedEvent& event);

  void ShowHeight(int towerHeight);
  void ShowMoney(bool shown);
  void ShowStreak(Enums::HitTypes hit, int count);
  void HideStreak(float delay = 0);
  void SetUndoShown(bool shown);

  Ref<CanvasGroup> undoBtn_;
  Ref<CurrencyGroup> undoCost_;
  Ref<GameObject> currencyPanel_;
  Ref<CanvasGroup> lastScoreGroup_;
  Ref<CurrencyGroup> lastScoreCurrency_;
  Ref<CanvasGroup> streakGroup_;
  Ref<Text> streakTypeText_;
  Ref<Text> streakCountText_;
  Ref<Text> towerHeightText_;
  Ref<Text> bestScoreText_;

  /// Empty until the game has started.
  std::string city_;
  bool challengeMode_ = false;
  double coinsPerGame_ = 0;
  bool undoShown_ = false;
  bool streakShown_ = false;
  Tween undoTween_;
  Tween streakTween_;
  Tween streakPunch_;
  Tween lastScoreTween_;
};

}  // namespace Crownspire::UI
