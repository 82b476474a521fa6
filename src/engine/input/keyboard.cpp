/*
 * Tracks the latest keyboard by a weak pointer, so that it is the caller's handle that keeps it
 * open.
 */
#include "engine/input/keyboard.h"

namespace Crownspire {
namespace {

std::weak_ptr<Keyboard> opened;

}

std::shared_ptr<Keyboard> Keyboard::Open(std::string text, Options options) {
  if (const auto previous = Current()) previous->Status = State::Canceled;
  auto keyboard = std::make_shared<Keyboard>(Keyboard{std::move(text), std::move(options)});
  opened = keyboard;
  return keyboard;
}

std::shared_ptr<Keyboard> Keyboard::Open(std::string text) {
  return Open(std::move(text), {});
}

std::shared_ptr<Keyboard> Keyboard::Current() {
  auto keyboard = opened.lock();
  // One that is done or canceled counts as none, even while its owner still holds it to read the
  // result.
  return keyboard && keyboard->Status == State::Visible ? keyboard : nullptr;
}

}  // namespace Crownspire
