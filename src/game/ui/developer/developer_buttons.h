#pragma once

#include "engine/ui/node.h"

/// Tools for developers. Each switches its own button off, in every build.
namespace Crownspire::UI::Buttons {

/// Raises the city's capital to its next crown.
class CheatMoneyButton : public Component {
 public:
  static Node On(Node button) { return button.With<CheatMoneyButton>().OnClick(OnClick); }
  static void OnClick();

 private:
  void Awake() override { Object().SetActive(false); }
};

/// Forgets everything and quits; only in the development build.
class ResetProgressButton : public Component {
 public:
  static Node On(Node button) { return button.With<ResetProgressButton>().OnClick(ResetProgress); }
  static void ResetProgress();

 private:
  void Awake() override { Object().SetActive(false); }
};

}  // namespace Crownspire::UI::Buttons
