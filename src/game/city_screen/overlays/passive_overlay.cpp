/*
 * Switches an income building's overlay between a countdown bar and a bubble that can be tapped.
 * UpdateView makes the choice anew on each call from the time left, and a tap on the bubble is
 * passed on to the building's passive component. Activating the bubble sets off its spring and
 * float again.
 */
#include "game/city_screen/overlays/passive_overlay.h"

#include "base/numbers.h"
#include "engine/kit/kit.h"
#include "engine/tween/tween.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/income/passive_income.h"

namespace Crownspire::UI {
namespace {

/// Lets the bubble spring up and then float.
class Bob : public Component {
  void OnEnable() override {
    // Scale and position are set back each time, as killed tweens leave them wherever they had got
    // to.
    Transform().Scale = {0.4f, 0.4f};
    Transform().Position = {};
    const Tween spring = Tween::Scale(Object(), 1, 0.25f).SetEase(Ease::OutBack);
    const Tween drift = Tween::MoveY(Object(), 12, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    // The drift loops without end, so it has to be killed here or it would go on moving a hidden
    // bubble.
    WhenDisabled([spring, drift] {
      spring.Kill();
      drift.Kill();
    });
  }
};

Node Bubble() {
  const Node tip = Node().Size(44).Fill(Colors::White, 8).Rotate(45).Offset(0, -48);
  const Node body = Node().Size(108).Fill(Colors::White, 34).Add({Kit::Icon("icons/coin", 84)});
  const Node invitation = Kit::Label("overlay.collect", Styles::OutlinedSmall).Width(200).Offset(0, 74);
  return Node().Size(108).With<Bob>().Add({tip, body, invitation});
}

}  // namespace

void PassiveOverlay::Layout(Node root) {
  root.Size(200).Add({
      Make<ProgressBar>("IncomeBar")
          .Size(128, 42)
          .Bind(progressBar_)
          .Add({Kit::Value({30, Colors::White, Colors::Ink, 4}).Stretch().Bind(secondsLeftText_)}),
      Node("Collect").Size(120, 140).Offset(0, 96).Add({Bubble()}).Bind(pickButton_).OnClick([this] { PickCoins(); }),
  });
}

void PassiveOverlay::PickCoins() {
  // An overlay without a building ignores the tap.
  if (Building() != nullptr) Building()->PassiveComponent()->PickCoins();
}

void PassiveOverlay::UpdateView(Locations::UserBuilding& building) {
  const Locations::PassiveIncome& income = *building.PassiveComponent();
  const bool isReady = income.TimeLeft() <= 0;
  pickButton_->SetActive(isReady);
  progressBar_->Object().SetActive(!isReady);
  if (isReady) return;
  progressBar_->SetPercent(income.TimeLeftPercent());
  // Rounding up makes 2.1 s read as 3, and the count never shows 0, because the bubble takes over
  // at that point.
  secondsLeftText_->SetTerm("building_card.seconds", {ToFixed(std::ceil(income.TimeLeft()), 0)});
}

}  // namespace Crownspire::UI
