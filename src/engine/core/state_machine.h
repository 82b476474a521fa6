#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Crownspire {

/// States of an enumeration with entry, update and exit actions.
///
/// The first `Set` runs no action. Every later one runs the old state's exit action and the new state's entry action,
/// also when the two are the same. An exit action may set a state itself: that only changes where the machine goes.
template <class State>
class StateMachine {
 public:
  using Transition = std::function<void(State previous, State next)>;

  struct Actions {
    Transition Enter;
    std::function<void()> Update;
    Transition Exit;
  };

  void Add(State state, Actions actions) { actions_.emplace_back(state, std::move(actions)); }

  State CurrentState() const { return current_; }

  void Set(State next) {
    if (!std::exchange(started_, true)) {
      current_ = next;
      return;
    }
    next_ = next;
    if (exiting_) return;

    const State previous = current_;
    Exit(previous);
    current_ = next_;
    if (const Actions* actions = Find(current_); actions && actions->Enter) actions->Enter(previous, current_);
  }

  void Update() {
    if (const Actions* actions = Find(current_); started_ && actions && actions->Update) actions->Update();
  }

 private:
  const Actions* Find(State state) const {
    for (const auto& [key, actions] : actions_) {
      if (key == state) return &actions;
    }
    return nullptr;
  }

  void Exit(State previous) {
    const Actions* actions = Find(previous);
    if (!actions || !actions->Exit) return;
    exiting_ = true;
    try {
      actions->Exit(previous, next_);
    } catch (...) {
      exiting_ = false;
      throw;
    }
    exiting_ = false;
  }

  std::vector<std::pair<State, Actions>> actions_;
  State current_{};
  State next_{};
  bool started_ = false;
  bool exiting_ = false;
};

}  // namespace Crownspire
