#pragma once

#include <map>

#include "base/json.h"
#include "engine/core/state_machine.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Crownspire::Tutorials {

/// A screen that lies over its scene as the popup `Tutorial`, and ends that popup when it is destroyed.
/// Its steps are hidden sub-screens that fade in and out.
class AbstractTutorial : public Component {
 public:
  /// Builds a screen from the script that its bundle holds.
  using Template = Node (*)(const std::string& name, const Json& script);

  /// The tag of the canvas in each scene that tutorials are put on.
  static constexpr char CanvasTag[] = "MainCanvas";

  template <class T>
  static Node TemplateOf(const std::string& name, const Json& script) {
    return Make<T>(name, script);
  }

  /// Builds NAME.json of the bundle on the scene's canvas, inactive, and queues it. None when it can't be had.
  static GameObject* Queue(std::string_view bundle, const std::string& name, Template make, bool onlyOnLocation);

  explicit AbstractTutorial(Json script) : script_(std::move(script)) {}

 protected:
  void OnDestroy() override;

  /// What the script says under that key; for a step, its term.
  std::string Line(std::string_view key) const { return script_[key].AsString(); }

  Tween ShowScreen(CanvasGroup& screen);
  /// From now on the screen takes no touches, so a double tap can't skip a step.
  Tween HideScreen(CanvasGroup& screen);
  /// Hides the screen and then destroys the whole tutorial.
  void EndWith(CanvasGroup& screen);

  /// A state that shows a screen. `enter` runs before it fades in, and `exit` before it fades out.
  template <class State>
  void AddStep(StateMachine<State>& machine, State state, Ref<CanvasGroup> screen, std::function<void()> enter = {},
               std::function<void()> exit = {}) {
    const auto onEnter = [=, this](State, State) {
      if (enter) enter();
      ShowScreen(*screen);
    };
    const auto onExit = [=, this](State, State) {
      if (exit) exit();
      HideScreen(*screen);
    };
    machine.Add(state, {.Enter = onEnter, .Exit = onExit});
  }

  /// The screen's running fade.
  Tween& FadeOf(const CanvasGroup& screen) { return fades_[&screen]; }

 private:
  Json script_;
  std::map<const CanvasGroup*, Tween> fades_;
};

}  // namespace Crownspire::Tutorials
