/*
 * Keeps the display over a running tower game in step with the game's events. OnGameStart stores
 * the city and whether this is a challenge, and the later handlers rely on both, so it has to come
 * first. Hits, undone blocks, coins, game over and a continue then each update their own widgets,
 * while the flags for the streak and the undo button keep a repeated event from restarting a fade.
 * UndoBlock is the one path back into the game: it asks the builder to cancel a block and leaves
 * the widgets to the event handlers.
 */
#include "game/tower/screens/tower_play_ui_system.h"

#include "base/number_format.h"
#include "engine/kit/theme.h"
#include "engine/locale/localization.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/ads/mobile_ads_manager.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/tween_helper.h"
#include "game/progression/store/actions_cost.h"
#include "game/tower/builders/abstract_tower_builder.h"
#include "game/tower/screens/banner_room.h"
#include "game/tower/tower_game_system.h"

namespace Crownspire::UI {

using Enums::Currency;
using Enums::HitTypes;
using Utils::ScoreSystem;
using namespace Utils::TweenHelper;

// The event that each handler gets follows from its parameter type, so changing a signature
// changes the subscription.
void TowerPlayUiSystem::OnEnable() {
  Utils::ListenWhileActive(this, &TowerPlayUiSystem::OnGameStart);
  Utils::ListenWhileActive(this, &TowerPlayUiSystem::OnGameOver);
  Utils::ListenWhileActive(this, &TowerPlayUiSystem::OnBlockHit);
  Utils::ListenWhileActive(this, &TowerPlayUiSystem::OnBlockCancel);
  Utils::ListenWhileActive(this, &TowerPlayUiSystem::OnContinueUsed);
  Utils::ListenWhileActive(this, &TowerPlayUiSystem::OnCoinsChanged);
}

void TowerPlayUiSystem::OnDisable() {
  // Existing() can give null, hence the test; there is no need to create an ad manager just to
  // hide its banner.
  if (const auto ads = Ads::MobileAdsManager::Existing()) ads->HideBannerAd();
}

void TowerPlayUiSystem::OnGameStart(const Events::GameStartEvent& event) {
  const Ref<ScoreSystem> score = ScoreSystem::Instance();
  city_ = event.Location->Name;
  challengeMode_ = event.IsChallenge;
  coinsPerGame_ = 0;
  undoCost_->SetValue(score->ActionsCost->Undo);
  currencyPanel_->SetActive(!challengeMode_);
  Booster2X->SetActive(!challengeMode_ && score->X2BoosterIsActive());

  // The undo button is raised only where a banner is asked for, because the banner takes up room
  // at the bottom of the screen.
  if (TutorialMode || challengeMode_) {
    Ads::MobileAdsManager::Instance()->HideBannerAd();
  } else {
    Ads::MobileAdsManager::Instance()->ShowBannerAd();
    undoBtn_->Transform().Position.Y = BannerRoom();
  }
}

void TowerPlayUiSystem::OnBlockHit(const Events::BlockHitEvent& event) {
  ShowHeight(event.TowerHeight);
  // The event's height is one more than the number of blocks shown. At height 2 the display reads
  // 1 and there is a block to undo; at height 1 it reads 0, and OnBlockCancel hides the button
  // again.
  if (!challengeMode_ && event.TowerHeight > 1) SetUndoShown(true);
  if (event.StreakCount > 0) {
    ShowStreak(event.HitType, event.StreakCount);
  } else {
    HideStreak(StreakHideDelay);
  }
}

void TowerPlayUiSystem::OnCoinsChanged(const Events::CoinsChanged& event) {
  if (challengeMode_) return;
  // Spending doesn't lower this game's total, though it still refreshes the text: +30, -50 and +20
  // leave 50.
  if (event.CoinsDelta > 0) coinsPerGame_ = Utils::NumberFormat::ClampToMax(coinsPerGame_ + event.CoinsDelta);
  lastScoreCurrency_->SetValue("+" + Utils::NumberFormat::ToFormattedString(coinsPerGame_, '.', 0), Currency::Coins);
  lastScoreGroup_->Object().SetActive(true);
  // Coins can arrive faster than the fade runs. A fade in progress is left to finish, and a group
  // that is fully visible needs none.
  if (lastScoreGroup_->Alpha < 1 && !lastScoreTween_.IsActive()) {
    lastScoreTween_ = FadeIn(*lastScoreGroup_, LastScoreShowTime);
  }
}

void TowerPlayUiSystem::OnBlockCancel(const Events::BlockCancelEvent& event) {
  HideStreak();
  ShowHeight(event.TowerHeight);
  if (event.TowerHeight == 1) SetUndoShown(false);
}

void TowerPlayUiSystem::OnGameOver(const Events::GameOverEvent& event) {
  // A challenge shows no best score and never showed the undo button, so there is nothing to do
  // here.
  if (challengeMode_) return;
  if (event.IsBestResult) {
    bestScoreText_->SetTerm("TowerScreen/best_result");
  } else {
    // The label can translate a bare term itself, but this line joins a translation to a number,
    // so it is looked up here and set as plain text.
    bestScoreText_->SetText(Localization::Get("TowerScreen/best") + ": " +
                            std::to_string(ScoreSystem::Instance()->GetBestScore(city_)));
  }
  bestScoreText_->SetColor(event.IsBestResult ? Colors::Gold : Colors::White);
  bestScoreText_->Object().SetActive(true);
  HideStreak();
  SetUndoShown(false);
}

// The undo button stays hidden after a continue until the next hit brings it back through
// OnBlockHit.
void TowerPlayUiSystem::OnContinueUsed(const Events::ContinueUsedEvent& event) {
  ShowHeight(event.TowerHeight);
  bestScoreText_->Object().SetActive(false);
}

void TowerPlayUiSystem::UndoBlock() {
  // The button can still be pressed while it fades after a game over.
  if (!Tower::TowerGameSystem::Instance()->IsPlaying()) return;
  const Ref<ScoreSystem> score = ScoreSystem::Instance();
  // The price is checked before the click sound, so a press that can't be paid for cancels nothing
  // and makes no click here.
  if (!score->HaveEnough(score->ActionsCost->Undo, city_)) return;
  Sound::SoundSystem::Instance()->PlayClickSound();
  Tower::AbstractTowerBuilder::Instance()->CancelBlock();
}

void TowerPlayUiSystem::ShowHeight(int towerHeight) {
  towerHeightText_->SetText(std::to_string(towerHeight - 1));
}

void TowerPlayUiSystem::ShowMoney(bool shown) {
  currencyPanel_->SetActive(shown);
  lastScoreGroup_->Object().SetActive(shown);
}

void TowerPlayUiSystem::ShowStreak(HitTypes hit, int count) {
  const bool inItaly = city_ == ItalyName;
  if (hit == HitTypes::Good) {
    streakTypeText_->SetTerm(inItaly ? "TowerScreen/ideally" : "TowerScreen/good");
  } else {
    streakTypeText_->SetTerm(inItaly ? "TowerScreen/steady" : "TowerScreen/perfect");
  }
  const Color color = hit == HitTypes::Perfect ? Colors::Gold : Colors::White;
  streakTypeText_->SetColor(color);
  streakCountText_->SetColor(color);
  streakCountText_->SetText(std::to_string(count) + "x");
  // A streak of one shows its word alone; the count appears from "2x" on.
  streakCountText_->Object().SetActive(count > 1);

  // Finishing the old punch first brings the group back to its resting scale. Otherwise quick hits
  // would start each punch from a size in mid-swing.
  streakPunch_.Complete();
  streakPunch_ = Tween::PunchScale(streakGroup_->Object(), 0.18f, 0.3f, 6);
  // While the streak is shown, further hits only renew the text and the punch. HideStreak clears
  // the flag at once, even when its fade is delayed, so a hit within those 0.2 seconds gets past
  // this line and kills the waiting fade-out.
  if (std::exchange(streakShown_, true)) return;
  streakTween_.Kill();
  // If the fade-out was killed before it began, the group is still active and opaque and needs no
  // fade-in.
  if (!streakGroup_->Object().IsActiveSelf() || streakGroup_->Alpha < 1) streakTween_ = FadeIn(*streakGroup_);
}

void TowerPlayUiSystem::HideStreak(float delay) {
  if (!std::exchange(streakShown_, false)) return;
  streakTween_.Kill();
  streakTween_ = FadeOut(*streakGroup_, true).SetDelay(delay);
}

void TowerPlayUiSystem::SetUndoShown(bool shown) {
  // OnBlockHit asks for the button again on later hits, and without this test each of them would
  // restart the fade.
  if (std::exchange(undoShown_, shown) == shown) return;
  undoTween_.Kill();
  undoTween_ = shown ? FadeIn(*undoBtn_) : FadeOut(*undoBtn_, true);
}

}  // namespace Crownspire::UI
