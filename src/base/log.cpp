/*
 * Sends each line to the console on stderr and then to the living listeners, under one lock, so
 * that they hear lines from different threads one at a time. A listener registers the address of
 * its own handler when it is built and takes it back when it is destroyed. The console level
 * filters the console alone.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace Crownspire::Log {
namespace {

struct State {
  State() { console.set_pattern("%H:%M:%S.%e %^%l%$ %v"); }

  // Recursive, so that a handler can itself write a line; with a plain mutex its thread would wait
  // for itself.
  std::recursive_mutex mutex;
  std::vector<Listener::Handler*> handlers;
  spdlog::logger console{"crownspire", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

State& TheState() {
  // Never destroyed, so that other statics can log while the program exits.
  static auto* state = new State;
  return *state;
}

spdlog::level::level_enum ToConsoleLevel(Level level) {
  if (level == Level::Error) return spdlog::level::err;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
  State& state = TheState();
  const std::scoped_lock lock(state.mutex);
  state.console.log(ToConsoleLevel(level), message);
  for (Listener::Handler* handler : state.handlers) (*handler)(level, message);
}

void SetConsoleLevel(Level level) {
  TheState().console.set_level(ToConsoleLevel(level));
}

Listener::Listener(Handler handler) : handler_(std::move(handler)) {
  const std::scoped_lock lock(TheState().mutex);
  TheState().handlers.push_back(&handler_);
}

Listener::~Listener() {
  const std::scoped_lock lock(TheState().mutex);
  std::erase(TheState().handlers, &handler_);
}

}  // namespace Crownspire::Log
