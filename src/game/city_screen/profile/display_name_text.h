#pragma once

#include <memory>

#include "engine/core/component.h"

namespace Crownspire {
struct Keyboard;
}
namespace Crownspire::Events {
struct DisplayNameChanged;
}

namespace Crownspire::UI {

/// Keeps its object's text on the player's name, and lets the player type another.
class DisplayNameText : public Component {
 public:
  void ChangeName();

 private:
  void OnEnable() override;
  void OnDisable() override { keyboard_.reset(); }
  void Update() override;
  void OnNameChanged(const Events::DisplayNameChanged& event);

  std::shared_ptr<Keyboard> keyboard_;
};

}  // namespace Crownspire::UI
