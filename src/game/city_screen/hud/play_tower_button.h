#pragma once

#include "engine/ui/node.h"

namespace Crownspire {
class Text;
}

namespace Crownspire::UI::Buttons {

/// The big button that leaves for the tower game. While the city has a tower bonus, it wears its factor and countdown.
class PlayTowerButton : public Component {
 public:
  void Layout(Node root);

  void UpdateView();

 private:
  void OnEnable() override { UpdateView(); }
  void Update() override { UpdateView(); }

  Ref<GameObject> modifierPanel_;
  Ref<Text> modifierText_;
  Ref<Text> timerText_;
};

}  // namespace Crownspire::UI::Buttons
