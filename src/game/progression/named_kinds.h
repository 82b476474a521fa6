#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"

namespace Crownspire {

/// The classes that a data file may name for its entries, all derived from the component `Base`.
template <class Base>
class NamedKinds {
 public:
  template <class Kind>
  NamedKinds& Add(std::string name) {
    makers_[std::move(name)] = [](GameObject& object) -> Base& { return object.AddComponent<Kind>(); };
    return *this;
  }

  /// A new child object with a component of that kind; none for an unknown name.
  Base* Create(const std::string& name, GameObject& parent) const {
    const auto maker = makers_.find(name);
    return maker != makers_.end() ? &maker->second(GameObject::Create(name, parent)) : nullptr;
  }

 private:
  std::map<std::string, Base& (*)(GameObject&)> makers_;
};

}  // namespace Crownspire
