#pragma once

#include "engine/ui/node.h"

namespace Crownspire::UI::SaveSettings {

/// Asks for the social login that cloud saves need.
class NeedFacebookPopup : public Component {
 public:
  void Layout(Node root);

  static void FacebookLogin();
};

/// Follows a social login, and asks whether the game should save to the cloud by itself.
class AutosaveTogglePopup : public Component {
 public:
  void Layout(Node root);

  static void TurnOnAutoSave() { SetValue(true); }
  static void TurnOffAutoSave() { SetValue(false); }

 private:
  static void SetValue(bool enabled);
};

}  // namespace Crownspire::UI::SaveSettings
