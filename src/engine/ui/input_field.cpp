/*
 * Carries text between the field and an open keyboard. Update polls for typing and emits Changed;
 * SetText also writes to the keyboard, so it causes no Changed.
 */
#include "engine/ui/input_field.h"

#include "base/text.h"

namespace Crownspire {

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  if (keyboard_) keyboard_->Text = text_;
  label_->SetText(ShownText(text_, Options));
  placeholder_->Object().SetActive(text_.empty());
}

void InputField::BeginEdit() {
  Options.Hint = placeholder_->GetText();
  keyboard_ = Keyboard::Open(text_, Options);
}

void InputField::Update() {
  // This copy keeps the keyboard alive until the last Emit, even if a listener disables the field.
  const auto keyboard = keyboard_;
  if (!keyboard) return;
  if (keyboard->Text != text_) {
    SetText(keyboard->Text);
    Changed.Emit(keyboard->Text);
  }
  if (keyboard->Status == Keyboard::State::Visible) return;
  keyboard_.reset();
  EditEnded.Emit(keyboard->Text);
}

std::string ShownText(const std::string& text, const Keyboard::Options& options) {
  return options.Secure ? Strings::Encode(std::u32string(Strings::Length(text), U'•')) : text;
}

}  // namespace Crownspire
