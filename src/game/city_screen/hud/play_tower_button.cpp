/*
 * Draws the button that loads the tower scene, with a pill for the city's bonus on top. UpdateView
 * runs on enabling and in each frame, since the countdown moves with time and the shown city may
 * change.
 */
#include "game/city_screen/hud/play_tower_button.h"

#include "base/numbers.h"
#include "engine/kit/kit.h"
#include "game/city_screen/shown_city.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/time_helper.h"

namespace Crownspire::UI::Buttons {

void PlayTowerButton::Layout(Node root) {
  using namespace Kit;
  const Node bonus =
      Pill({Value({44, Colors::Gold}).Name("Factor").Bind(modifierText_), Value(Styles::LightSmall).Bind(timerText_)});
  root.Add({
      IconButton("Play", "icons/tower", Colors::Orange, 220).OnClick(LocationTabsSystem::LoadTowerScene),
      bonus.Name("TowerBonus").Tint(Colors::Violet).Anchor(At::Top).Offset(0, 60).PassInput().Bind(modifierPanel_),
  });
  root.Size(220);
}

void PlayTowerButton::UpdateView() {
  const Utils::ScoreSystem& score = *Utils::ScoreSystem::Instance();
  const std::string& city = ShownCity().Name;
  modifierPanel_->SetActive(score.TowerBonusIsActive(city));
  // Without a bonus the texts are hidden, so there is no factor or time to format.
  if (!modifierPanel_->IsActiveSelf()) return;
  // The factor is written without decimals, so 2 becomes "2x".
  modifierText_->SetText(ToFixed(score.GetTowerBonusValue(city), 0) + "x");
  timerText_->SetText(Utils::TimeHelper::FormatTime(score.TowerBonusTimeLeft(city).TotalSeconds()));
}

}  // namespace Crownspire::UI::Buttons
