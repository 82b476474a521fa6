#include "game/progression/tutorials/tower_tutorial.h"
#include "game/progression/tutorials/tutorial_parts.h"

namespace Crownspire::Tutorials {

void TowerTutorial::Layout(Node root) {
  const auto handOnLifted = [this] {
    return PointAt([this] { return Spotlight::PlaceOf(lifted_.Get()); }, Spotlight::Mode::HandOnly);
  };
  root.Add({
      Screen("StartScreen", {Speech(Stand::High, Line("Start")), Node().Offset(120, -420).Add({Hand()})})
          .Bind(startScreen_)
          .OnClick([this] { HideStartScreen(); }),
      DimScreen("CancelScreen", {Speech(Stand::Middle, Line("Cancel")), handOnLifted()}).Bind(cancelScreen_),
      DimScreen("ContinueScreen", {Speech(Stand::Middle, Line("Continue")), handOnLifted()}).Bind(continueScreen_),
      DimScreen("RetryScreen", {Speech(Stand::Middle, "").Bind(retryText_), handOnLifted().Bind(retryHand_)})
          .Bind(retryScreen_)
          .OnClick(Retry),
      DimScreen("CompleteScreen", {Speech(Stand::Middle, Line("Complete")), handOnLifted()}).Bind(completeScreen_),
  });
}

}  // namespace Crownspire::Tutorials
