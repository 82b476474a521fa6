/*
 * Shows the current keyboard session as a bar with the typed text, a caret and a hint. Layout
 * builds the nodes and binds the parts that change; LateUpdate then asks for the session and
 * copies its text into them. Nothing here edits the text: the check button and the dimmed area
 * behind the bar only set the session's Status.
 */
#include "engine/kit/keyboard_bar.h"

#include "base/text.h"
#include "engine/core/time.h"
#include "engine/kit/kit.h"
#include "engine/ui/canvas.h"

namespace Crownspire {
namespace {

/// More than fit the bar, so that the line's end can always be shown.
constexpr int ShownCharacters = 80;

void Close(Keyboard::State status) {
  // A tap may come when there is no session any more, so that case does nothing.
  if (const auto keyboard = Keyboard::Current()) keyboard->Status = status;
}

std::string Tail(const std::string& text) {
  // Cutting the decoded characters, not the bytes, keeps a multi-byte letter whole. Of 100
  // characters the last 80 remain; with 30, std::min makes the start 0 where the subtraction would
  // otherwise wrap around.
  const std::u32string characters = Strings::Decode(text);
  return Strings::Encode(
      characters.substr(characters.size() - std::min<std::size_t>(characters.size(), ShownCharacters)));
}

}  // namespace

void KeyboardBar::Install() {
  Make<KeyboardBar>("KeyboardCanvas").With<Canvas>(Canvas::SystemOrder + 10).InScene().Object().KeepAcrossScenes();
}

void KeyboardBar::Layout(Node root) {
  using namespace Kit;
  const Node line = Row({Value({42, Colors::Ink}).Bind(typed_), Node().Size(4, 56).Fill(Colors::Blue).Bind(caret_)}, 0);
  const Node window = Node()
                          .Stretch()
                          .Margin({.Left = Sizes::Gap, .Right = Sizes::Gap})
                          .Clip()
                          .Bind(window_)
                          .Add({
                              Value({42, Colors::Grey}).Bind(hint_).Anchor(At::Left).Offset(10, 0),
                              line.Anchor(At::Left).Bind(line_),
                          });
  const Node bar = Row({
      Node().Height(Sizes::Touch).Grow().Fill(Colors::White, Sizes::ButtonRadius).Add({window}),
      IconButton("KeyboardDone", "icons/check", Colors::Green, Sizes::Touch).OnClick([] {
        Close(Keyboard::State::Done);
      }),
  });
  // The cancelling area is added before the bar and so lies behind it.
  root.Add({
      Node("Keyboard")
          .Stretch()
          .Bind(overlay_)
          .Hidden()
          .Add({
              Node("KeyboardCancel").Stretch().Fill(Colors::Dim.WithAlpha(0.3f)).OnClick([] {
                Close(Keyboard::State::Canceled);
              }),
              bar.Padding(Sizes::Margin).Fill(Colors::Ink).Dock(At::Bottom),
          }),
  });
}

void KeyboardBar::LateUpdate() {
  const auto keyboard = Keyboard::Current();
  // Only the overlay is switched off, because this component has to keep updating to notice the
  // next session.
  overlay_->SetActive(keyboard != nullptr);
  if (!keyboard) return;

  typed_->SetText(Tail(ShownText(keyboard->Text, keyboard->Settings)));
  hint_->SetText(keyboard->Text.empty() ? keyboard->Settings.Hint : "");
  // The caret shows for the first 0.6 of each second. Disabling just its Box leaves the object in
  // its row.
  caret_->GetComponent<Box>()->SetEnabled(std::fmod(Time::GameTime(), 1.0) < 0.6);
  const float width = typed_->PreferredWidth() + 8;
  line_->Transform().SetWidth(width);
  // In a window 600 wide, a line of 700 moves to -100 so that its end shows, while one of 400
  // stays at 0.
  line_->Transform().Position.X = std::min(window_->Transform().Size().X - width, 0.0f);
}

}  // namespace Crownspire
