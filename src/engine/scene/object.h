#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace fb {

class Component;
class Scene;
struct ComponentType;

/// A node of the scene: a rectangle with components and children. Later children draw over earlier ones.
class Object : public Trackable, public Transform {
 public:
  std::string name;
  Layer layer;
  /// Its rectangle catches the pointer, which makes it an interface element. Widgets set this themselves.
  bool pointerTarget = false;

  ~Object() override;

  Scene& scene() const { return scene_; }

  /// Its own switch; it is active only if its ancestors are shown too.
  bool shown() const { return shown_; }
  bool active() const { return active_; }
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  /// Switches the subtree off and empties every Ref into it; the memory lasts until the end of the frame.
  void Destroy();

  /// None for the scene's root.
  Object* parent() const { return parent_; }
  /// The ancestor, or this object, that stands directly under the scene's root.
  Object& root();
  /// Showing, hiding or destroying anything may change this list: iterate over a copy if you do.
  const std::vector<Object*>& children() const { return children_; }
  bool IsWithin(const Object& ancestor) const;
  /// Makes this the last child of `parent`, keeping its place in the world or else its local values.
  void SetParent(Object& parent, bool keepWorldPlacement = true);

  int siblingIndex() const;
  /// Clamps the index.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// A new, empty last child.
  Object& AddChild(std::string childName);
  /// A copy of this subtree as the last child of `parent`, with the same local values. Only the fields
  /// that components list are copied; references into the subtree are remapped to the copy.
  Object& Copy(Object& parent) const;
  Object& Copy() const { return Copy(*parent_); }

  /// The first descendant of that name, in tree order.
  Object* Find(std::string_view descendant) const;
  /// This object and its descendants, in tree order.
  std::vector<Object*> Subtree();

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// The first component that is a T, or none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The nearest T on this object or an ancestor.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  /// Every T in the subtree, hidden or not, in tree order.
  template <class T>
  std::vector<T*> GetAll() {
    std::vector<T*> all;
    for (Object* object : Subtree()) {
      for (const auto& component : object->components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    }
    return all;
  }

  /// Adds a component with its default values and wakes it at once.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(T::template TypeOf<T>()));
  }

 private:
  friend class Scene;
  friend class TemplateBuilder;

  Object(Scene& scene, std::string objectName);

  // A subtree is first built asleep, without any callback, and then woken as a whole.
  Object& AddSleepingChild(std::string childName);
  Component& AddSleeping(const ComponentType& type);
  void Wake();

  Component& Add(const ComponentType& type);
  std::vector<Component*> ComponentsOfSubtree();
  void CollectSubtree(std::vector<Object*>& out);
  /// Brings `active_` in line with the switches, then tells the components whose state changed.
  void RefreshActive();
  void MarkActive(std::vector<Component*>& affected);

  Scene& scene_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;  ///< owned
  std::vector<std::unique_ptr<Component>> components_;
  bool shown_ = true;
  bool active_ = false;
  bool destroyed_ = false;
};

/// Shows or hides an optional object, or each of a list.
inline void SetShown(Object* object, bool shown) {
  if (object) object->SetShown(shown);
}
inline void SetShown(const std::vector<Ref<Object>>& objects, bool shown) {
  for (Object* object : objects) SetShown(object, shown);
}

}  // namespace fb
