/*
 * Keeps the object tree: building, copying, moving, switching and destroying its nodes. A switch
 * takes two steps: MarkActive first updates active_ through the subtree and collects the
 * components concerned, and then their hooks run, so a hook meets a tree whose flags already
 * agree. New subtrees are built asleep and then woken. Parents own their children through plain
 * pointers until Destroy unlinks an object and hands it to the scene, which frees it later.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/log.h"
#include "engine/scene/component.h"

namespace fb {
namespace {

/// Hooks that show and hide each other in a circle would otherwise overflow the stack.
class SwitchDepth {
 public:
  explicit SwitchDepth(const Object& object) {
    // Throwing here leaves depth_ as it was, since the destructor does not run for an object whose
    // constructor failed.
    if (depth_ >= kMaxDepth)
      throw std::logic_error("\"" + object.name + "\" is shown and hidden without end");
    ++depth_;
  }
  ~SwitchDepth() { --depth_; }

 private:
  static constexpr int kMaxDepth = 64;
  static inline int depth_ = 0;
};

/// A destruction must get to its end, whatever one of the hooks does.
void LogFailure(const Callback& hook) {
  try {
    hook();
  } catch (const std::exception& error) {
    log::Error("While an object was destroyed: {}", error.what());
  }
}

}  // namespace

Object::Object(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(scene) {}

Object::~Object() {
  for (Object* child : children_) delete child;
}

void Object::SetShown(bool shown) {
  if (shown_ == shown) return;
  const SwitchDepth depth(*this);
  shown_ = shown;
  RefreshActive();
}

void Object::Destroy() {
  if (destroyed_) return;
  const std::vector<Object*> doomed = Subtree();
  // A descendant whose own destruction has led to this one tells its components itself.
  std::vector<Component*> components = ComponentsOfSubtree();
  std::erase_if(components, [](const Component* component) { return component->object_->destroyed_; });
  // The whole subtree is marked before this call runs a hook, so a nested Destroy or SetParent on
  // one of these objects returns at once.
  for (Object* object : doomed) object->destroyed_ = true;
  std::vector<Component*> switchedOff;
  MarkActive(switchedOff);
  for (Component* component : switchedOff) LogFailure([component] { component->RefreshActive(); });
  for (Component* component : components) {
    if (component->awake_) LogFailure([component] { component->OnDestroy(); });
  }
  // Expiry waits until the hooks are done, so that a Ref into the subtree still works inside
  // OnDestroy.
  for (Component* component : components) component->Expire();
  for (Object* object : doomed) object->Expire();
  if (parent_) std::erase(parent_->children_, this);
  scene_.FreeAfterFrame(std::unique_ptr<Object>(this));
}

Object& Object::root() { return parent_ && parent_->parent_ ? parent_->root() : *this; }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(Object& parent, bool keepWorldPlacement) {
  if (destroyed_) return;
  if (parent.destroyed_) return Destroy();
  if (parent.IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot become its own descendant");

  // The object's world values are read before the move, while they still come from the old parent.
  const Vec2 oldPosition = position(), oldScale = worldScale(), parentScale = parent.worldScale();
  const float oldAngle = angle();
  std::erase(parent_->children_, this);
  parent.children_.push_back(this);
  parent_ = &parent;
  Attach(parent_);
  if (keepWorldPlacement) {
    // With a zero in the parent's scale no division is possible, so the local scale stays.
    // Otherwise a world scale of 3 under a parent of 2 becomes 1.5.
    if (parentScale.x != 0 && parentScale.y != 0) SetScale(oldScale / parentScale);
    SetAngle(oldAngle);
    SetPosition(oldPosition);
  }
  RefreshActive();
}

int Object::siblingIndex() const {
  // A destroyed object may keep its parent_ pointer though it has left the list, where the search
  // would not find it.
  if (!parent_ || destroyed_) return 0;
  return std::ranges::find(parent_->children_, this) - parent_->children_.begin();
}

void Object::SetSiblingIndex(int index) {
  if (!parent_ || destroyed_) return;
  std::vector<Object*>& siblings = parent_->children_;
  std::erase(siblings, this);
  // The size is taken after the removal: among three siblings, index 5 is clamped to 2, the last
  // place.
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

void Object::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size());
}

Object& Object::AddChild(std::string childName) {
  Object& child = AddSleepingChild(std::move(childName));
  child.Wake();
  return child;
}

Object& Object::Copy(Object& parent) const {
  // The list is taken first, since `parent` may lie inside the subtree.
  const std::vector<Object*> originals = const_cast<Object*>(this)->Subtree();
  CopyMap copies;
  for (const Object* original : originals) {
    // Tree order puts each parent before its children, so the copy above is already in the map.
    Object& above = original == this ? parent : *copies(original->parent_);
    Object& copy = above.AddSleepingChild(original->name);
    copy.CopyPlacement(*original);
    copy.layer = original->layer;
    copy.pointerTarget = original->pointerTarget;
    copy.shown_ = original->shown_;
    copies.Add(original, &copy);
    for (const auto& component : original->components_) {
      copies.Add(component.get(), &copy.AddSleeping(component->type()));
    }
  }
  // Fields wait for a second pass because a reference may point to an object or component later in
  // the tree, whose copy must exist first.
  for (const Object* original : originals) {
    for (const auto& component : original->components_) {
      copies(component.get())->fields().CopyFrom(component->fields(), copies);
    }
  }
  Object& copy = *copies(originals.front());
  copy.Wake();
  return copy;
}

Object* Object::Find(std::string_view descendant) const {
  for (Object* child : children_) {
    if (child->name == descendant) return child;
    if (Object* found = child->Find(descendant)) return found;
  }
  return nullptr;
}

std::vector<Object*> Object::Subtree() {
  std::vector<Object*> objects;
  CollectSubtree(objects);
  return objects;
}

Object& Object::AddSleepingChild(std::string childName) {
  Object& child = *children_.emplace_back(new Object(scene_, std::move(childName)));
  child.parent_ = this;
  child.Attach(this);
  return child;
}

Component& Object::AddSleeping(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.create());
  component.object_ = this;
  component.type_ = &type;
  return component;
}

void Object::Wake() {
  if (parent_->destroyed_) return Destroy();
  std::vector<Component*> unused;
  // The list is not needed, as all components of the subtree are refreshed below once they are
  // awake.
  MarkActive(unused);
  const std::vector<Component*> components = ComponentsOfSubtree();
  for (Component* component : components) {
    if (!component->object_->destroyed_) component->Wake();
  }
  for (Component* component : components) component->RefreshActive();
}

Component& Object::Add(const ComponentType& type) {
  Component& component = AddSleeping(type);
  if (destroyed_) {
    component.Expire();
  } else {
    component.Wake();
    component.RefreshActive();
  }
  return component;
}

std::vector<Component*> Object::ComponentsOfSubtree() { return GetAll<Component>(); }

void Object::CollectSubtree(std::vector<Object*>& out) {
  out.push_back(this);
  for (Object* child : children_) child->CollectSubtree(out);
}

void Object::RefreshActive() {
  std::vector<Component*> affected;
  MarkActive(affected);
  for (Component* component : affected) component->RefreshActive();
}

void Object::MarkActive(std::vector<Component*>& affected) {
  const bool active = shown_ && !destroyed_ && (!parent_ || parent_->active_);
  // Showing a child of a hidden parent ends here. The descendants depend on this flag, so an
  // unchanged one means they need no visit either.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) {
    // Routines stop during marking, before OnDisable is called for this change.
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (Object* child : children_) child->MarkActive(affected);
}

}  // namespace fb
