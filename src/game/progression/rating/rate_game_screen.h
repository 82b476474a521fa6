#pragma once

#include "game/progression/tutorials/abstract_tutorial.h"

namespace Crownspire::Tutorials {

/// Asks whether the player likes the game, and then invites them to rate it or to write to its makers.
class RateGameScreen : public AbstractTutorial {
 public:
  /// An answer that comes sooner was meant for something else.
  static constexpr float DoNotAnyFirstSec = 0.7f;

  using AbstractTutorial::AbstractTutorial;
  void Layout(Node root);

  void ShowRateSuccess() { Answer(*rateSuccessPopup_); }
  void ShowRateFail() { Answer(*rateFailPopup_); }
  /// With no store page or mail address set, these two open nothing.
  void RateSuccess();
  void RateFail();
  void CloseRateSuccess() { EndWith(*rateSuccessPopup_); }
  void CloseRateFail() { EndWith(*rateFailPopup_); }

 private:
  void Start() override;
  void OnDestroy() override;
  void Answer(CanvasGroup& next);

  Ref<CanvasGroup> ratePopup_, rateSuccessPopup_, rateFailPopup_;
  double shownAt_ = 0;
};

}  // namespace Crownspire::Tutorials
