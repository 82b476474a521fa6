#pragma once

#include <exception>
#include <string_view>

#include "engine/ui/node.h"

namespace Crownspire::UI::SaveSettings {

/// Queues the popup that says the cloud couldn't be used, first, with these words.
void ShowCloudError(std::string_view term = "cloud.error");
/// In the words that fit why the request failed.
void ShowCloudError(const std::exception& error);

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
