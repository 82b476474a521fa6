/*
 * Keeps the object tree in order and decides when the components' hooks run. A move goes through
 * `Attach`, which edits the child lists and marks the layout stale, and then through `SyncActive`,
 * which works out whether the object should be active and flips the subtree if that changed.
 * Destroying runs the hooks first and then parks the subtree under the world's graveyard, so
 * pointers held by a running loop stay usable.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace Crownspire {
namespace {

// Depth first, an object before its own children; the parent itself is not tested. Skipping an
// inactive child skips all below it, so whatever is found without `includeInactive` has only
// active objects between it and the start.
template <class Matches>
GameObject* FindBelow(const GameObject& parent, bool includeInactive, const Matches& matches) {
  for (GameObject* child : parent.Children()) {
    if (!includeInactive && !child->IsActiveSelf()) continue;
    if (matches(*child)) return child;
    if (GameObject* found = FindBelow(*child, includeInactive, matches)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  for (GameObject* child : children_) delete child;
}

GameObject& GameObject::Create(std::string name) {
  return Create(std::move(name), Root());
}

GameObject& GameObject::Create(std::string name, GameObject& parent) {
  auto* object = new GameObject(std::move(name));
  object->Attach(&parent);
  // The object has no components yet, so the flag can be copied without running hooks.
  object->activeInTree_ = parent.activeInTree_;
  return *object;
}

GameObject& GameObject::CreateDetached(std::string name) {
  return Create(std::move(name), World::Get().Limbo());
}

GameObject* GameObject::Find(std::string_view name) {
  return FindBelow(Root(), false, [name](const GameObject& object) { return object.name_ == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FindBelow(Root(), false, [tag](const GameObject& object) { return object.tag_ == tag; });
}

GameObject& GameObject::Root() {
  return World::Get().Root();
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  transform_.InvalidateLayout();
  SyncActive();
}

void GameObject::SetParent(GameObject* parent) {
  // A hook that runs during destruction can't pull a dying object back into the tree.
  if (dying_) return;
  if (parent != nullptr && parent->IsInside(*this)) throw std::logic_error(name_ + " can't be put inside itself");
  Attach(parent != nullptr ? parent : &Root());
  SyncActive();
}

GameObject* GameObject::FindChild(std::string_view name) const {
  return FindBelow(*this, true, [name](const GameObject& object) { return object.name_ == name; });
}

bool GameObject::IsInside(const GameObject& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsInside(ancestor));
}

int GameObject::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  std::vector<GameObject*>& siblings = parent_->children_;
  // The list holds at least this object, so the upper bound is never negative. The index is the
  // final one, counted after the removal: moving A to 2 in A B C D leaves B C D and then gives B C
  // A D.
  index = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  parent_->transform_.InvalidateLayout();
}

void GameObject::ReorderChildren(const std::vector<GameObject*>& order) {
  if (order == children_) return;
  if (!std::ranges::is_permutation(order, children_)) throw std::logic_error("Not the children of " + name_);
  children_ = order;
  transform_.InvalidateLayout();
}

void GameObject::KeepAcrossScenes() {
  if (Parent() != nullptr) {
    Parent()->KeepAcrossScenes();
  } else {
    kept_ = true;
  }
}

void GameObject::Destroy() {
  World::Get().DestroyAtFrameEnd(*this);
}

// The whole subtree is marked as dying before a hook runs, so a second call from a hook returns at
// once. `SyncActive` then turns the subtree off, and only after that do the destroy hooks run,
// parents first.
void GameObject::DestroyNow() {
  if (dying_) return;
  std::vector<GameObject*> tree;
  CollectTree(tree);
  for (GameObject* object : tree) object->dying_ = true;
  SyncActive();
  for (GameObject* object : tree) {
    // Counted by index, since a hook may add a component and so move the vector's storage.
    for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->RunDestroy();
  }

  // The hooks may have added children.
  tree.clear();
  CollectTree(tree);
  for (GameObject* object : tree) {
    object->dying_ = true;
    object->EndLife();
    for (const auto& component : object->components_) component->EndLife();
  }
  // `SetParent` would refuse a dying object, so this calls `Attach` directly.
  Attach(&World::Get().Graveyard());
}

void GameObject::DestroyChildrenNow() {
  // A copy, since each `DestroyNow` takes its object off `children_`. The last sibling goes first.
  const std::vector<GameObject*> children = children_;
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->DestroyNow();
}

void GameObject::Adopt(Component* component) {
  components_.emplace_back(component);
  component->object_ = this;
  transform_.Notice(*component);
  if (!activeInTree_) return;
  component->RunAwake();
  component->SyncActive();
}

// Needs a parent that isn't null, and leaves the active flags to the caller. Attaching to the
// present parent moves the object to the end of the list.
void GameObject::Attach(GameObject* parent) {
  if (parent_ != nullptr) {
    std::erase(parent_->children_, this);
    parent_->transform_.InvalidateLayout();
  }
  parent_ = parent;
  parent->children_.push_back(this);
  transform_.InvalidateLayout();
}

// Must not be called on an object without a parent. Under an inactive parent the result is false
// whatever `activeSelf_` says, so switching such an object on runs nothing until the parent is
// activated.
void GameObject::SyncActive() {
  const bool active = activeSelf_ && !dying_ && parent_->activeInTree_;
  if (active == activeInTree_) return;
  std::vector<Component*> parentsFirst;
  std::vector<Component*> childrenFirst;
  // All flags are set and all components listed before the first hook runs, so hooks see the
  // finished state and may change the tree without upsetting the walk. For a parent P with a child
  // C, `RunAwake` goes C, P and then `SyncActive` goes P, C.
  Flip(active, parentsFirst, childrenFirst);
  if (active) {
    for (Component* component : childrenFirst) component->RunAwake();
  }
  for (Component* component : parentsFirst) component->SyncActive();
}

void GameObject::Flip(bool active, std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst) {
  activeInTree_ = active;
  for (const auto& component : components_) parentsFirst.push_back(component.get());
  for (GameObject* child : children_) {
    // A child that is switched off itself is inactive before and after, and so is all below it.
    if (child->activeSelf_) child->Flip(active, parentsFirst, childrenFirst);
  }
  for (const auto& component : components_) childrenFirst.push_back(component.get());
}

void GameObject::CollectTree(std::vector<GameObject*>& tree) {
  tree.push_back(this);
  for (GameObject* child : children_) child->CollectTree(tree);
}

}  // namespace Crownspire
