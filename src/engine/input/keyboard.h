#pragma once

#include <memory>
#include <string>

namespace Crownspire {

/// The on-screen keyboard: one line being typed. Whoever opened it polls its status.
struct Keyboard {
  enum class State { Visible, Done, Canceled };

  struct Options {
    /// Shown while the line is empty.
    std::string Hint;
    bool Secure = false;
    int MaxLength = 1000;
  };

  std::string Text;
  Options Settings;
  State Status = State::Visible;

  /// Cancels the one that is open. It closes by itself when the caller drops it.
  static std::shared_ptr<Keyboard> Open(std::string text, Options options);
  static std::shared_ptr<Keyboard> Open(std::string text);
  /// The one that is visible, or none.
  static std::shared_ptr<Keyboard> Current();
};

}  // namespace Crownspire
