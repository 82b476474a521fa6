#include "engine/input/input.h"

#include "base/text.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer_router.h"

namespace Crownspire {
namespace {

struct State {
  std::vector<std::function<void()>> Posted;
  PointerRouter Pointer;
  Touch Gestures;
  bool BackPressed = false;
  Ref<const Tracked> BackOwner;
  std::function<void()> OnBack;
};

State state;

void HandleKey(Key key) {
  const auto keyboard = Keyboard::Current();
  if (key == Key::Back && state.BackOwner) {
    state.OnBack();
  } else if (!keyboard) {
    state.BackPressed |= key == Key::Back;
  } else if (key == Key::Backspace) {
    keyboard->Text = Strings::Truncate(keyboard->Text, Strings::Length(keyboard->Text) - 1);
  } else {
    keyboard->Status = key == Key::Enter ? Keyboard::State::Done : Keyboard::State::Canceled;
  }
}

void HandleText(std::string text) {
  const auto keyboard = Keyboard::Current();
  if (!keyboard) return;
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
  state.Posted.emplace_back([text = std::string(text)] { HandleText(text); });
}

bool BackPressed() {
  return state.BackPressed;
}

void CaptureBack(const Tracked& owner, std::function<void()> action) {
  state.BackOwner = &owner;
  state.OnBack = std::move(action);
}

GameObject* Selected() {
  return state.Pointer.Selected();
}

void Dispatch() {
  state.BackPressed = false;
  for (const auto& event : std::exchange(state.Posted, {})) event();
  state.Pointer.Hold();
}

void Reset() {
  state = {};
}

}  // namespace Input
}  // namespace Crownspire
