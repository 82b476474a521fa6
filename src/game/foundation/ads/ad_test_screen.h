#pragma once

#include "engine/core/component.h"

namespace Crownspire {
class Node;
class Text;
}  // namespace Crownspire

namespace Crownspire::Ads {

/// A developer's button that loads a rewarded video, or shows the loaded one for no reward.
class AdTestScreen final : public Component {
 public:
  void Layout(Node root);
  void ShowVideo();

 private:
  void Update() override;

  Ref<Text> videoBtnText_;
};

}  // namespace Crownspire::Ads
