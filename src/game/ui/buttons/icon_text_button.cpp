/*
 * Looks up a button's picture and label once, on waking, and passes new contents on to them.
 */
#include "game/ui/buttons/icon_text_button.h"

#include "base/log.h"

namespace Crownspire::UI::Buttons {

void IconTextButton::Awake() {
  icon_ = Object().GetComponentInChildren<Image>();
  text_ = Object().GetComponentInChildren<Text>();
  // Reported here because the setters silently skip a part that wasn't found.
  if (!icon_) Log::Error("Need image component on children");
  if (!text_) Log::Error("Need text component on children");
}

void IconTextButton::SetIcon(Sprite sprite) {
  if (icon_) icon_->SetSprite(std::move(sprite));
}

void IconTextButton::SetText(std::string_view text) {
  if (text_) text_->SetText(text);
}

void IconTextButton::SetTerm(std::string_view term) {
  if (text_) text_->SetTerm(term);
}

}  // namespace Crownspire::UI::Buttons
