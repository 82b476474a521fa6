/*
 * Builds the tutorial's three screens under a root that blocks input and binds them to fields,
 * through which the rest of the class can reach them. The button of Screen1 calls ShowScreen2, and
 * that of Screen2 runs CompleteTutorial.
 */
#include "game/progression/tutorials/tutorial_parts.h"
#include "game/progression/tutorials/welcome_form.h"
#include "game/progression/tutorials/welcome_tutorial.h"

namespace Crownspire::Tutorials {

using namespace Kit;

// The callback of the first button captures this, so the tutorial has to outlive the nodes.
void WelcomeTutorial::Layout(Node root) {
  root.BlockInput().Add({
      Screen("WelcomeScreen", {Make<WelcomeForm>("WelcomeForm", *this, Line("Form"))}).Bind(welcomeScreen_),
      Screen("Screen1",
             {Speech(Stand::Low, Line("Screen1"),
                     {
                         Make<UI::CurrencyGroup>("CoinsToFinish", Enums::Currency::Coins, TextStyle{72, Colors::Ink})
                             .Bind(coinsToFinish_),
                         NextButton("tutorial.next", [this] { ShowScreen2(); }),
                     })})
          .Bind(screen1_),
      Screen("Screen2", {Speech(Stand::Low, Line("Screen2"),
                                {
                                    Icon("icons/tower", 150),
                                    NextButton("tutorial.play", CompleteTutorial),
                                })})
          .Bind(screen2_),
  });
}

}  // namespace Crownspire::Tutorials
