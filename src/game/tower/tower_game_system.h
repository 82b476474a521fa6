#pragma once

#include <string>

#include "engine/core/scene_singleton.h"
#include "game/foundation/enums.h"

namespace Crownspire::Events {
struct GameOverEvent;
}

namespace Crownspire::Locations {
struct LocationInfo;
}

namespace Crownspire::Tower {

class AbstractTowerBuilder;
class TowerBackground;

/// Runs the tower scene: picks the city and its builder, keeps the game's state, and reports a clan challenge's result.
class TowerGameSystem : public SceneSingleton<TowerGameSystem> {
 public:
  Ref<AbstractTowerBuilder> ActiveBuilder;
  Ref<TowerBackground> Background;
  /// Whether this game is a try at the clan challenge.
  bool ChallengeMode = false;

  Enums::GameStates CurrentState() const { return state_; }
  bool IsPlaying() const { return state_ == Enums::GameStates::Play; }

  /// Starts the game. In tutorial mode the tutorial calls it, at any time after the scene's start hooks.
  void InitBuilder();

 private:
  void OnEnable() override;
  void Start() override;

  void ChooseLocation();
  void Init();
  void UseTowerBonus();
  void OnGameOverEnter(const Events::GameOverEvent& event);
  void OnContinueUsed() { state_ = Enums::GameStates::Play; }
  void ReportChallenge(int score);
  Routine ExitChallengeMode();

  Enums::GameStates state_ = Enums::GameStates::Play;
  const Locations::LocationInfo* location_ = nullptr;
  /// The city that a challenge was started from.
  const Locations::LocationInfo* prevLocation_ = nullptr;
};

}  // namespace Crownspire::Tower
