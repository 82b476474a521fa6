#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "engine/core/rect_transform.h"

namespace Crownspire {

class Component;

/// A named node of the object tree, with a rectangle and components. Later siblings are drawn above earlier ones.
/// Its parent owns it; everyone else keeps a `Ref`. A destroyed object's memory lasts until the frame's end.
class GameObject final : public Tracked {
 public:
  /// A new root of the active scene.
  static GameObject& Create(std::string name);
  static GameObject& Create(std::string name, GameObject& parent);
  /// A new object outside any scene. No hook runs on it until it is given a place.
  static GameObject& CreateDetached(std::string name);

  /// The first object that is active in the tree and has this name, tag or component; or none.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  template <class T>
  static T* FindComponent(bool includeInactive = false) {
    return Root().GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  static std::vector<T*> FindComponents() {
    return Root().GetComponentsInChildren<T>();
  }
  /// The parent of all roots, those of the scene and those kept across loads.
  static GameObject& Root();

  ~GameObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  RectTransform& Transform() { return transform_; }
  const RectTransform& Transform() const { return transform_; }

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInTree() const { return activeInTree_; }
  void SetActive(bool active);

  /// None for a root.
  GameObject* Parent() const { return parent_ != nullptr && parent_->parent_ != nullptr ? parent_ : nullptr; }
  /// Makes it the last child, keeping its local values. None makes it a root of the active scene.
  void SetParent(GameObject* parent);
  /// Don't add, move or destroy children while walking this list; walk a copy.
  const std::vector<GameObject*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject& Child(int index) const { return *children_.at(index); }
  /// The first object of this name at any depth, active or not; or none.
  GameObject* FindChild(std::string_view name) const;
  bool IsInside(const GameObject& ancestor) const;

  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount()); }
  /// Puts the children in this order; it must list each of them once.
  void ReorderChildren(const std::vector<GameObject*>& order);

  /// Makes its root survive scene loads.
  void KeepAcrossScenes();
  /// Destroys it with its children at the end of the frame.
  void Destroy();
  void DestroyNow();
  void DestroyChildrenNow();

  /// On an active object the component's `Awake` and `OnEnable` run before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return *component;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found != nullptr ? *found : AddComponent<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* GetComponent() const;
  /// These three begin with the object itself.
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 private:
  friend class World;
  friend class RectTransform;

  explicit GameObject(std::string name);

  void Adopt(Component* component);
  void Attach(GameObject* parent);
  /// Brings the subtree's active flags up to date and runs the hooks that are due.
  void SyncActive();
  void Flip(bool active, std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst);
  void CollectTree(std::vector<GameObject*>& tree);

  std::string name_;
  std::string tag_;
  RectTransform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInTree_ = false;
  bool kept_ = false;
  bool dying_ = false;
};

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  T* found = GetComponent<T>();
  return found != nullptr || parent_ == nullptr ? found : parent_->GetComponentInParent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (T* found = GetComponent<T>()) return found;
  for (const GameObject* child : children_) {
    if (!includeInactive && !child->activeSelf_) continue;
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> all;
  if (T* found = GetComponent<T>()) all.push_back(found);
  for (const GameObject* child : children_) {
    if (!includeInactive && !child->activeSelf_) continue;
    for (T* found : child->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
  }
  return all;
}

}  // namespace Crownspire
