/*
 * Queues what the player does as closures and plays them back in order in `Dispatch`. Pointer
 * events go to the router; keys and text go to the visible keyboard if there is one. Without a
 * keyboard, the back key goes to the newest living capture or else sets the flag for the game, and
 * text is dropped.
 */
#include "engine/input/input.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer_router.h"

namespace Crownspire {
namespace {

struct BackCapture {
  Ref<const Tracked> Owner;
  std::function<void()> Action;
};

struct State {
  std::vector<std::function<void()>> Posted;
  PointerRouter Pointer;
  Touch Gestures;
  bool BackPressed = false;
  /// The newest one whose owner lives gets the key.
  std::vector<BackCapture> BackCaptures;
};

State state;

void HandleBack() {
  std::erase_if(state.BackCaptures, [](const BackCapture& capture) { return !capture.Owner; });
  if (state.BackCaptures.empty()) {
    state.BackPressed = true;
    return;
  }
  // A copy, since the action may open something that captures the key in its turn.
  Log::Guarded("the back key", std::function(state.BackCaptures.back().Action));
}

void HandleKey(Key key) {
  const auto keyboard = Keyboard::Current();
  if (!keyboard) {
    if (key == Key::Back) HandleBack();
  } else if (key == Key::Backspace) {
    keyboard->Text = Strings::Truncate(keyboard->Text, Strings::Length(keyboard->Text) - 1);
  } else {
    // Back closes the keyboard here and gets no further: neither a capture nor `BackPressed`
    // learns of it.
    keyboard->Status = key == Key::Enter ? Keyboard::State::Done : Keyboard::State::Canceled;
  }
}

void HandleText(std::string text) {
  const auto keyboard = Keyboard::Current();
  if (!keyboard) return;
  // The byte is unsigned because the parts of a multibyte UTF-8 character are 128 and up. As
  // signed characters they would be negative and be removed along with the control characters.
  std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
  keyboard->Text = Strings::Truncate(keyboard->Text + text, keyboard->Settings.MaxLength);
}

}  // namespace

Touch& Touch::Get() {
  return state.Gestures;
}

namespace Input {

void PostPointerDown(Vec2 position) {
  state.Posted.emplace_back([=] { state.Pointer.Down(position); });
}

void PostPointerMove(Vec2 position) {
  state.Posted.emplace_back([=] { state.Pointer.Move(position); });
}

void PostPointerUp(Vec2 position) {
  state.Posted.emplace_back([=] { state.Pointer.Up(position); });
}

void PostWheel(Vec2 position, float steps) {
  state.Posted.emplace_back([=] { state.Pointer.Wheel(position, steps); });
}

void PostKey(Key key) {
  state.Posted.emplace_back([=] { HandleKey(key); });
}

void PostText(std::string_view text) {
  // The text is copied, as the caller's characters may be gone by the time of `Dispatch`.
  state.Posted.emplace_back([text = std::string(text)] { HandleText(text); });
}

bool BackPressed() {
  return state.BackPressed;
}

void CaptureBack(const Tracked& owner, std::function<void()> action) {
  state.BackCaptures.push_back({&owner, std::move(action)});
}

GameObject* Selected() {
  return state.Pointer.Selected();
}

void Dispatch() {
  // Cleared before the events rather than after them, so that a press stays visible until the next
  // `Dispatch`.
  state.BackPressed = false;
  // The queue is taken out first: what a handler posts meanwhile waits for the next frame, and the
  // vector being walked doesn't grow.
  for (const auto& event : std::exchange(state.Posted, {})) event();
  state.Pointer.Hold();
}

void Reset() {
  state = {};
}

}  // namespace Input
}  // namespace Crownspire
