#pragma once

#include <memory>

#include "engine/ui/node.h"

namespace Crownspire {
struct Keyboard;
class Text;
}  // namespace Crownspire

namespace Crownspire::UI {

/// The city's name, which a tap lets the player change.
class LocationNameText : public Component {
 public:
  static constexpr int CitynameMaxLength = 20;

  void Layout(Node root);

  float MaxWidthNormal = 600;
  float MaxWidthPhoneX = 450;

  void ChangeLocationName();

 private:
  void Update() override;
  void ReadKeyboard();

  Ref<Text> text_;
  std::shared_ptr<Keyboard> keyoard_;
};

}  // namespace Crownspire::UI
