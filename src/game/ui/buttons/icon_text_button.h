#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Crownspire::UI::Buttons {

/// Gives access to the first picture and the first label on a button.
class IconTextButton : public Component {
 public:
  Sprite Icon() const { return icon_ ? icon_->GetSprite() : Sprite(); }
  void SetIcon(Sprite sprite);
  std::string GetText() const { return text_ ? text_->GetText() : ""; }
  void SetText(std::string_view text);
  /// The label follows the language from then on.
  void SetTerm(std::string_view term);

 private:
  void Awake() override;

  Ref<Image> icon_;
  Ref<Text> text_;
};

}  // namespace Crownspire::UI::Buttons
