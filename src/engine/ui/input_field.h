#pragma once

#include "base/signal.h"
#include "engine/input/keyboard.h"
#include "engine/ui/text.h"

namespace Crownspire {

/// A line of text that the player edits on the keyboard. It keeps what was typed, however the keyboard closes.
class InputField : public Component {
 public:
  /// The placeholder shows while the text is empty.
  InputField(Ref<Text> label, Ref<Text> placeholder) : label_(std::move(label)), placeholder_(std::move(placeholder)) {}

  Keyboard::Options Options;
  /// Told of each edit by the player, and when the keyboard has closed.
  Signal<const std::string&> Changed;
  Signal<const std::string&> EditEnded;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void BeginEdit();

 private:
  void Update() override;
  void OnDisable() override { keyboard_.reset(); }

  Ref<Text> label_;
  Ref<Text> placeholder_;
  std::string text_;
  std::shared_ptr<Keyboard> keyboard_;
};

/// The text as a field or the keyboard shows it: a secret one as dots.
std::string ShownText(const std::string& text, const Keyboard::Options& options);

}  // namespace Crownspire
