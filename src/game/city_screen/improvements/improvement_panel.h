#pragma once

#include "engine/ui/node.h"

namespace Crownspire {
class Button;
class Image;
class Text;
}  // namespace Crownspire
namespace Crownspire::Locations {
struct ImprovementData;
}
namespace Crownspire::UI {
class CurrencyGroup;
}

namespace Crownspire::UI::LocationTabs {

/// An improvement's card. Taking it is free: its crowns are a threshold and not a price.
class ImprovementPanel : public Component {
 public:
  void Layout(Node root);

  const Locations::ImprovementData* Data() const { return data_; }
  void SetData(const Locations::ImprovementData& data);
  void ActivateImprovement();

 private:
  void OnEnable() override { Update(); }
  void Update() override;

  const Locations::ImprovementData* data_ = nullptr;
  Ref<Image> titleIcon_;
  Ref<Image> smallIcon_;
  Ref<Text> titleText_;
  Ref<Text> descriptionText_;
  Ref<GameObject> buildFirstText_;
  Ref<Button> actionButton_;
  Ref<CurrencyGroup> prestige_;
};

}  // namespace Crownspire::UI::LocationTabs
