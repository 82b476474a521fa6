#pragma once

#include "base/promise.h"
#include "engine/core/countdown_clock.h"
#include "engine/core/scene_singleton.h"
#include "engine/ui/node.h"
#include "game/clans/challenge/challenge_status.h"

namespace Crownspire {
class Bar;
class Button;
class Text;
}  // namespace Crownspire
namespace Crownspire::UI {
class ScrollOptimizer;
}

namespace Crownspire::Clans::Ui {

/// The day's tower challenge: how far the clan has come, what each member added, and the way to a try.
class ClanChallengeTab final : public SceneSingleton<ClanChallengeTab> {
 public:
  void Layout(Node root);

  void UpdateView();
  /// Goes to the tower of the city that the server names.
  void StartChallenge();
  /// Pays gems to skip the wait. Without enough of them nothing happens.
  void DontWaitButtonClick();

 private:
  Node LayoutProgress();

  void Awake() override;
  void OnEnable() override { UpdateView(); }
  void Update() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override { OnFocus(!paused); }

  Promise<> LoadMembers(const ClanInfo& clan);
  void Show(const ClanInfo& clan, const ClanUsers& users, DateTime serverTime);
  void ShowProgress(const ChallengeStatus& status, int level);
  void SetButtons(bool canStart, bool canSkip);
  void ShowClocks();
  void SkipWait(DateTime serverTime);

  Ref<Text> levelText_, targetHeightText_, currentModText_, nextModText_, timeLeftLabel_, timeLeftText_;
  Ref<GameObject> goalText_, completeText_, nextBonus_, clockIcon_;
  Ref<Bar> progressBar_;
  Ref<UI::ScrollOptimizer> scroller_;
  Ref<Button> startChallengeButton_;
  Ref<GameObject> startLabel_, dontWaitButton_;
  Ref<Text> timeLeftButtonText_;

  std::string clanId_;
  ClanUsers users_;
  DateTime lastTry_;
  /// To the server's midnight, and to the player's next try.
  CountdownClock dayClock_;
  CountdownClock waitClock_;
};

}  // namespace Crownspire::Clans::Ui
