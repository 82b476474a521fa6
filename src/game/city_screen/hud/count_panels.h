#pragma once

#include <string_view>

#include "game/ui/widgets/count_badge.h"

/// The badges on the city screen's buttons.
namespace Crownspire::UI {

/// Counts the buildings that the shown city could build now.
class BuildingsCountPanel : public CountBadge {
 public:
  static int GetPreparedBuildingCount(std::string_view city);

 private:
  void OnEnable() override;
  void Start() override { Refresh(); }
  void Refresh();
};

/// Counts the wonders that have a card which is new to the player.
class WondersCountPanel : public CountBadge {
 public:
  static int GetNewWondersCount();

 private:
  void Update() override { SetCount(GetNewWondersCount()); }
};

/// Shows the count that its owner gives it.
using ImprovementsCountPanel = CountBadge;

/// Counts the achievements whose reward waits to be collected.
class AchivementsCountPanel : public CountBadge {
  void Update() override;
};

/// Counts the avatars that are new to the player, every few seconds.
class AvatarsCountPanel : public CountBadge {
 public:
  static constexpr float UpdateTime = 3;

  void SetAllSeen();
  void HideCount() { SetCount(0); }

 private:
  void OnEnable() override { Recount(); }
  void Update() override;
  void Recount();

  float updateTimer_ = 0;
};

}  // namespace Crownspire::UI
