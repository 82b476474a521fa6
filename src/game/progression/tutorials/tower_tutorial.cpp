#include "game/progression/tutorials/tower_tutorial.h"

#include "base/numbers.h"
#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/progression/store/actions_cost.h"
#include "game/progression/tutorials/tutorials_observer.h"
#include "game/tower/builders/abstract_tower_builder.h"
#include "game/tower/tower_game_system.h"

namespace Crownspire::Tutorials {
namespace {

using Utils::ScoreSystem;

/// Reads a flag that starts as `initial`, and flips it for good. True the first time only.
bool TakeOnce(const char* key, bool initial) {
  const bool isFirst = SecurePrefs::GetBool(key, initial) == initial;
  SecurePrefs::SetBool(key, !initial);
  return isFirst;
}

void GrantGemsFor(const Store::Price& price) {
  Utils::TriggerEvent(Events::TutorialGemsEvent{ToInt(price.Amount())});
}

}  // namespace

void TowerTutorial::Awake() {
  // The block waits while the greeting is read, so that the player's first tap on time drops it. The greeting is closed
  // by its button, and a tap beside the button drops nothing.
  const auto holdBlock = [](bool held) {
    if (const Ref<Tower::AbstractTowerBuilder> builder = Tower::AbstractTowerBuilder::Instance()) {
      builder->HoldSweep(held);
    }
  };
  AddStep(
      state_, States::Start, startScreen_, [holdBlock] { holdBlock(true); }, [holdBlock] { holdBlock(false); });
  AddStep(
      state_, States::Cancel, cancelScreen_, [this] { Lift("Undo_Button", *cancelScreen_); }, [this] { PutBack(); });
  // The lesson's dimming takes the taps, so the prompt to play again would promise what it can't do, under the hand.
  AddStep(
      state_, States::Continue, continueScreen_,
      [this] {
        Lift("Checkpoint_Button", *continueScreen_);
        ShowPrompt(false);
      },
      [this] {
        PutBack();
        ShowPrompt(true);
      });
  AddStep(state_, States::Retry, retryScreen_, [this] { OnRetryEnter(); });
  AddStep(state_, States::Complete, completeScreen_, [this] { Lift("Back_Button", *completeScreen_); });
  state_.Set(States::None);
}

void TowerTutorial::OnEnable() {
  Utils::ListenWhileActive(this, &TowerTutorial::OnBlockHit);
  Utils::ListenWhileActive(this, &TowerTutorial::OnGameOver);
  Utils::ListenWhileActive<Events::BlockCancelEvent>(this, &TowerTutorial::OnBlockCancel);
  Utils::ListenWhileActive<Events::ContinueUsedEvent>(this, &TowerTutorial::OnContinueUsed);
}

void TowerTutorial::Start() {
  Tower::TowerGameSystem::Instance()->InitBuilder();
  if (TakeOnce(TowerFirstTry, true)) state_.Set(States::Start);
}

void TowerTutorial::Retry() {
  Scenes::Load(Scenes::ActiveName());
}

void TowerTutorial::Lift(std::string_view control, const CanvasGroup& screen) {
  lifted_ = GameObject::Root().FindChild(control);
  previousParent_ = lifted_->Parent();
  // Shown first, so that the control never goes inactive on the way.
  screen.Object().SetActive(true);
  lifted_->SetParent(&screen.Object());
  lifted_->SetAsFirstSibling();
}

void TowerTutorial::PutBack() {
  lifted_->SetParent(previousParent_.Get());
}

void TowerTutorial::ShowPrompt(bool shown) {
  if (GameObject* prompt = GameObject::Root().FindChild("Restart_Text")) prompt->SetActive(shown);
}

void TowerTutorial::OnRetryEnter() {
  Lift("Restart_Text", *retryScreen_);
  const bool isFirst = TakeOnce(TowerFirstRetry, true);
  retryHand_->SetActive(isFirst);
  retryText_->SetTerm(Line(isFirst ? "PlayAgainFirstText" : "PlayAgainSecondText"));
}

void TowerTutorial::OnBlockHit(const Events::BlockHitEvent& event) {
  if (event.HitType != Enums::HitTypes::Normal || !TakeOnce(TowerCancelSeen, false)) return;
  GrantGemsFor(ScoreSystem::Instance()->ActionsCost->Undo);
  state_.Set(States::Cancel);
}

void TowerTutorial::OnGameOver(const Events::GameOverEvent& event) {
  if (std::ssize(event.Tower) > Checkpoint && TakeOnce(TowerContinueSeen, false)) {
    GrantGemsFor(ScoreSystem::Instance()->ActionsCost->Continue);
    return state_.Set(States::Continue);
  }
  const bool earned =
      ScoreSystem::Instance()->HaveEnough(Enums::Currency::Coins, TutorialsObserver::Instance()->CoinsToComplete(),
                                          Utils::DataShareSystem::Instance()->CurrentLocationName());
  state_.Set(earned ? States::Complete : States::Retry);
}

void TowerTutorial::OnBlockCancel() {
  if (state_.CurrentState() == States::Cancel) state_.Set(States::None);
}

void TowerTutorial::OnContinueUsed() {
  if (state_.CurrentState() == States::Continue) state_.Set(States::None);
}

}  // namespace Crownspire::Tutorials
