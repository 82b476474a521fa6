#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The log of all programs. It may be written from any thread.
namespace Crownspire::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Lines below this level stay off the console. Listeners hear them all the same.
void SetConsoleLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs the action; an exception from it is logged instead of passed on. Tells whether it ran to its end.
template <class Action>
bool Guarded(std::string_view what, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Error("Exception in {}: {}", what, error.what());
    return false;
  }
}

/// Hears every line for as long as it lives, on the thread that wrote the line.
class Listener {
 public:
  using Handler = std::function<void(Level, std::string_view)>;

  explicit Listener(Handler handler);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  Handler handler_;
};

}  // namespace Crownspire::Log
