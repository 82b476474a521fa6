/*
 * Keeps a table of scene builders and one slot for a pending load, which `Advance` carries out.
 * `Load` merely fills the slot. The builder runs from `Advance`, once activation is allowed,
 * between the old scene's unloading and the `Changed` signal.
 */
#include "engine/core/scenes.h"

#include <map>
#include <stdexcept>

#include "base/log.h"
#include "engine/core/world.h"

namespace Crownspire::Scenes {
namespace {

constexpr float ReadyProgress = 0.9f;

struct State {
  std::map<std::string, std::function<void()>> Builders;
  std::shared_ptr<SceneLoad> Pending;
  std::string Active;
  Signal<const std::string&> Changed;
};

State state;

}  // namespace

void Register(std::string name, std::function<void()> build) {
  state.Builders[std::move(name)] = std::move(build);
}

std::shared_ptr<SceneLoad> Load(const std::string& name) {
  if (!state.Builders.contains(name)) throw std::invalid_argument("There is no scene " + name);
  // A load that is replaced here never gets to 1, since `Advance` works on the pending one alone.
  state.Pending = std::make_shared<SceneLoad>(SceneLoad{.Name = name});
  return state.Pending;
}

void Unload() {
  World::Get().DestroyRoots(false);
}

const std::string& ActiveName() {
  return state.Active;
}

Signal<const std::string&>& ActiveSceneChanged() {
  return state.Changed;
}

void Advance() {
  if (!state.Pending) return;
  state.Pending->Progress = ReadyProgress;
  if (!state.Pending->AllowActivation) return;

  // The slot is emptied first, so that a `Load` called by the builder or a listener stays pending
  // for the next `Advance`.
  const auto load = std::exchange(state.Pending, nullptr);
  Unload();
  state.Active = load->Name;
  Log::Guarded(load->Name, state.Builders.at(load->Name));
  load->Progress = 1;
  Log::Guarded(load->Name, [&] { state.Changed.Emit(load->Name); });
  World::Get().RunStarts();
}

void Reset() {
  state = {};
}

}  // namespace Crownspire::Scenes
