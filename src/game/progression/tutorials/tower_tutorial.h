#pragma once

#include "engine/ui/text.h"
#include "game/progression/tutorials/abstract_tutorial.h"

namespace Crownspire::Events {
struct BlockHitEvent;
struct GameOverEvent;
}  // namespace Crownspire::Events

namespace Crownspire::Tutorials {

/// Runs every tower game of the first run: a greeting, lessons on undo and continue with the gems for them, and at
/// the end either the way back to the city or another try. Each lesson is given once for an installation.
class TowerTutorial : public AbstractTutorial {
 public:
  enum class States { None, Start, Cancel, Continue, Retry, Complete };

  /// Keys of the tamper-resistant preferences.
  static constexpr char TowerFirstTry[] = "TowerFirstTry";
  static constexpr char TowerCancelSeen[] = "TowerCancelSeen";
  static constexpr char TowerContinueSeen[] = "TowerContinueSeen";
  static constexpr char TowerFirstRetry[] = "TowerFirstRetry";
  /// A tower of more blocks than this earns the lesson on continuing.
  static constexpr int Checkpoint = 5;

  using AbstractTutorial::AbstractTutorial;
  void Layout(Node root);

  void HideStartScreen() { state_.Set(States::None); }
  static void Retry();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  /// Moves a control of the tower's screens above a lesson's dimming, and back.
  void Lift(std::string_view control, const CanvasGroup& screen);
  void PutBack();
  void ShowPrompt(bool shown);
  void OnRetryEnter();

  void OnBlockHit(const Events::BlockHitEvent& event);
  void OnGameOver(const Events::GameOverEvent& event);
  void OnBlockCancel();
  void OnContinueUsed();

  Ref<CanvasGroup> startScreen_, cancelScreen_, continueScreen_, retryScreen_, completeScreen_;
  Ref<GameObject> retryHand_;
  Ref<Text> retryText_;
  Ref<GameObject> lifted_;
  Ref<GameObject> previousParent_;
  StateMachine<States> state_;
};

}  // namespace Crownspire::Tutorials
