/*
 * Lays out the question and its two follow-ups as three sub-screens of one dimmed root. They share
 * the same shape, a speech with an icon and two buttons, and differ in their texts and in the
 * RateGameScreen method that each button calls.
 */
#include "game/progression/rating/rate_game_screen.h"
#include "game/progression/tutorials/tutorial_parts.h"

namespace Crownspire::Tutorials {
namespace {

using namespace Kit;

// The buttons grow alike, so they share the row's width whatever their labels.
Node Question(std::string name, std::string_view icon, std::string_view term, Node no, Node yes) {
  return Screen(std::move(name), {Speech(Stand::Middle, term, {Icon(icon, 150), Row({no.Grow(), yes.Grow()})})});
}

Node No(std::string_view term, Action action) {
  return TextButton("No", term, Colors::Violet).OnClick(std::move(action));
}

Node Yes(std::string_view term, Action action) {
  return TextButton("Yes", term, Colors::Green).OnClick(std::move(action));
}

}  // namespace

// On the first question "no" closes nothing: it leads to the follow-up about writing, as "yes"
// leads to the one about rating.
void RateGameScreen::Layout(Node root) {
  root.Fill(Colors::Dim)
      .Add({
          Question("RatePopup", "icons/heart", Line("Question"), No("rate.not_really", [this] { ShowRateFail(); }),
                   Yes("common.yes", [this] { ShowRateSuccess(); }))
              .Bind(ratePopup_),
          Question("RateSuccessPopup", "icons/star", Line("Success"),
                   No("tutorial.later", [this] { CloseRateSuccess(); }), Yes("rate.rate", [this] { RateSuccess(); }))
              .Bind(rateSuccessPopup_),
          Question("RateFailPopup", "icons/hammer", Line("Fail"), No("tutorial.later", [this] { CloseRateFail(); }),
                   Yes("rate.write", [this] { RateFail(); }))
              .Bind(rateFailPopup_),
      });
}

}  // namespace Crownspire::Tutorials
