#pragma once

#include "engine/ui/node.h"

namespace Crownspire::Localization {
struct LanguageInfo;
}

namespace Crownspire::UI {

namespace Buttons {

/// Chooses one language, and is marked while that is the current one.
class LanguageButton : public Component {
 public:
  explicit LanguageButton(const Localization::LanguageInfo& language) : language_(language) {}
  void Layout(Node root);

 private:
  void Awake() override;
  void Choose() const;
  void UpdateMark() const;

  const Localization::LanguageInfo& language_;
  Ref<GameObject> background_;
};

}  // namespace Buttons

Node LanguagesScreen();

}  // namespace Crownspire::UI
