#include "game/progression/tutorials/tower_tutorial.h"
#include "game/progression/tutorials/tutorial_parts.h"

namespace Crownspire::Tutorials {

void TowerTutorial::Layout(Node root) {
  const auto handOnLifted = [this] {
    return PointAt([this] { return Spotlight::PlaceOf(lifted_.Get()); }, Spotlight::Mode::HandOnly);
  };
  root.Add({
      // The block stands still until the greeting is closed by its button, and the dimming keeps taps off the tower.
      DimScreen("StartScreen", {Speech(Stand::High, Line("Start"),
                                       {NextButton("tutorial.tower.build", [this] { HideStartScreen(); })})})
          .Bind(startScreen_),
      DimScreen("CancelScreen", {Speech(Stand::Middle, Line("Cancel")), handOnLifted()}).Bind(cancelScreen_),
      DimScreen("ContinueScreen", {Speech(Stand::Middle, Line("Continue")), handOnLifted()}).Bind(continueScreen_),
      DimScreen("RetryScreen", {Speech(Stand::Middle, "").Bind(retryText_), handOnLifted().Bind(retryHand_)})
          .Bind(retryScreen_)
          .OnClick(Retry),
      DimScreen("CompleteScreen", {Speech(Stand::Middle, Line("Complete")), handOnLifted()}).Bind(completeScreen_),
  });
}

}  // namespace Crownspire::Tutorials
