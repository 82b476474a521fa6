#pragma once

#include "engine/ui/node.h"

namespace Crownspire {
class Text;
}

namespace Crownspire::UI {

/// A red number on its parent's corner that shows only above 0. Its own object stays active, so it can go on counting.
class CountBadge : public Component {
 public:
  void Layout(Node root);

  void SetCount(int count);

 protected:
  Ref<GameObject> CountPanel;
  Ref<Text> CountText;
};

}  // namespace Crownspire::UI
