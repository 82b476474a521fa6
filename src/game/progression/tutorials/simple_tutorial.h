#pragma once

#include "engine/ui/text.h"
#include "game/progression/tutorials/abstract_tutorial.h"

namespace Crownspire::Tutorials {

/// A panel that fades in, and destroys its object once it has faded out.
class TutorialPopup : public Component {
 public:
  explicit TutorialPopup(bool showOnStart) : showOnStart_(showOnStart) {}

  void Show();
  void Hide();

 private:
  void Start() override;

  bool showOnStart_;
};

/// One sentence from the guide, and a button that ends it.
class SimpleTutorial : public AbstractTutorial {
 public:
  using AbstractTutorial::AbstractTutorial;
  void Layout(Node root);

 protected:
  Ref<Text> tooltipText_;
};

/// Tells the player how often the first income building pays.
class PassiveTutorial : public SimpleTutorial {
 public:
  using SimpleTutorial::SimpleTutorial;

  static constexpr char ReplaceStr[] = "%N%";

  void SetValue(std::string_view seconds);
};

}  // namespace Crownspire::Tutorials
