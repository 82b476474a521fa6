#pragma once

#include "engine/ui/node.h"
#include "game/ui/buttons/double_tap_guard.h"

namespace Crownspire {
class Button;
class Image;
class Text;
}  // namespace Crownspire
namespace Crownspire::Locations {
class UserBuilding;
class WonderBuilding;
}  // namespace Crownspire::Locations

namespace Crownspire::UI {

class CurrencyGroup;
namespace LocationTabs {
class ModifiersPanel;
}

/// One wonder of the workers' offer, with the button that buys its next level.
class WorkerWonderPanel : public Component {
 public:
  void Layout(Node root);

  /// What the workers ask for this wonder today. It rises with each purchase.
  static int GetGemsCost(const Locations::UserBuilding& wonder);

  /// None hides the panel.
  void SetWonder(Locations::WonderBuilding* wonder);
  /// Finishes the wonder's running upgrade, or else buys a level; a wonder that isn't built is placed first.
  void ForceUpgrade();

 private:
  void Update() override { Refresh(); }
  void Refresh();
  bool IsAtMaxLevel() const;

  Ref<Locations::WonderBuilding> wonder_;
  Ref<Image> icon_;
  Ref<Text> wonderName_, levelText_, description_, actionText_;
  Ref<GameObject> nowUpgradingText_, maxLevelText_;
  Ref<LocationTabs::ModifiersPanel> paramsPanel_;
  Ref<CurrencyGroup> price_;
  Ref<Button> buyButton_;
  DoubleTapGuard doubleTap_;
};

}  // namespace Crownspire::UI
