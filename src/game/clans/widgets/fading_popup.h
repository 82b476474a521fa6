#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Crownspire::Clans::Ui {

/// A dialog of the clans window. It starts hidden.
class FadingPopup : public Component {
 public:
  /// A title, the content, and a close button that hides it.
  void Frame(Node root, std::string_view titleTerm, Nodes content);

  void Show();
  void Hide();

 private:
  void OnDisable() override { fade_.Kill(); }

  Ref<CanvasGroup> group_;
  Tween fade_;
};

}  // namespace Crownspire::Clans::Ui
