#pragma once

#include "engine/ui/node.h"

namespace Crownspire {
class Image;
class Text;
}  // namespace Crownspire
namespace Crownspire::Locations {
class WonderBuilding;
}

namespace Crownspire::UI {

/// A wonder as a reward: its picture before rays, its name and its bonus.
class MiracleSimplePanel : public Component {
 public:
  void Layout(Node root);

  void SetBuilding(const Locations::WonderBuilding& building);

 private:
  Ref<Image> icon_;
  Ref<Text> title_;
  Ref<Text> description_;
};

}  // namespace Crownspire::UI
