#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Crownspire::UI::SaveSettings {

/// The switch of the cloud autosave. Switching it on asks first when that would replace another device's save.
class AutosaveToggle : public Component {
 public:
  void Layout(Node root);

  bool Enabled() const { return enabled_; }
  /// Also stores the value.
  void SetValue(bool value, bool withAnimation);

 private:
  void OnEnable() override;
  void OnPointerClick();
  void SwitchOn();

  Ref<CanvasGroup> onGroup_;
  Ref<CanvasGroup> offGroup_;
  Tween onTween_;
  Tween offTween_;
  bool enabled_ = false;
};

/// The menu page of the cloud save: the account, saving and loading by hand, and the autosave switch.
class SaveSettingsScreen : public Component {
 public:
  void Layout(Node root);

  void SaveButton();
  void LoadButton();

 private:
  void OnEnable() override { ShowAccount(); }
  void Update() override { ShowAccount(); }
  void ShowAccount();
  void SaveToCloud();

  Ref<GameObject> signedIn_;
  Ref<GameObject> signedOut_;
};

}  // namespace Crownspire::UI::SaveSettings
