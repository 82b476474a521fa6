/*
 * Lays out one sub-screen for each step of BonusesTutorial, with texts from the script. The
 * buttons call back into the state machine, and the spotlights point at the bonus and then at the
 * tower button.
 */
#include "game/progression/click_bonuses/click_bonus_object.h"
#include "game/progression/tutorials/bonuses_tutorial.h"
#include "game/progression/tutorials/tutorial_parts.h"

namespace Crownspire::Tutorials {

void BonusesTutorial::Layout(Node root) {
  // Asked for its place only when called, as bonus_ is still empty until Init and the bonus has to
  // be followed.
  const Spotlight::Target bonus = [this] { return bonus_ ? std::optional(bonus_->Bounds()) : std::nullopt; };
  const Node later = Kit::LinkButton("Later", "tutorial.later").OnClick([this] { EndWith(*goToTowerScreen_); });
  // ClickWaitScreen doesn't block input, because the tap must reach the bonus below it.
  root.Add({
      Screen("ZeroScreen", {Speech(Stand::Low, Line("Zero"))}).BlockInput().Bind(zeroScreen_),
      Screen("FirstScreen",
             {Speech(Stand::Low, Line("Start"), {NextButton("tutorial.next", [this] { FirstScreenOk(); })})})
          .BlockInput()
          .Bind(firstScreen_),
      Screen("ClickWaitScreen", {PointAt(bonus), Speech(Stand::Low, Line("ClickWait"))}).Bind(clickWaitScreen_),
      DimScreen("SecondScreen",
                {Speech(Stand::Middle, Line("Clicked"), {NextButton("tutorial.next", [this] { ClickedScreenOk(); })})})
          .Bind(secondScreen_),
      Screen("GoToTowerScreen",
             {PointAt(Spotlight::Named("TowerButton")), Speech(Stand::Middle, Line("GoToTower"), {later})})
          .Bind(goToTowerScreen_),
  });
}

}  // namespace Crownspire::Tutorials
