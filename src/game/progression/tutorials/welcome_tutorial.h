#pragma once

#include "game/progression/tutorials/abstract_tutorial.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::Tutorials {

/// The first screen of a new game: a name and an avatar, two words on what to do, and off to the tower.
class WelcomeTutorial : public AbstractTutorial {
 public:
  using AbstractTutorial::AbstractTutorial;
  void Layout(Node root);

  void ShowScreen1();
  void ShowScreen2();
  static void CompleteTutorial();

 private:
  void Start() override;

  Ref<CanvasGroup> welcomeScreen_;
  Ref<CanvasGroup> screen1_;
  Ref<CanvasGroup> screen2_;
  Ref<UI::CurrencyGroup> coinsToFinish_;
};

}  // namespace Crownspire::Tutorials
