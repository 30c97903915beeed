#pragma once

#include <string>
#include <string_view>

#include "engine/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/templates/fields.h"
#include "engine/tween/tweener.h"

/// Ends every component class. It names the class, its base and the fields that templates set; the same
/// fields are the ones that a copy takes over.
#define COMPONENT(Class, Base, ...)                     \
 public:                                                \
  using Self = Class;                                   \
  static constexpr std::string_view kTypeName = #Class; \
  template <class List>                                 \
  void ListFields(List& list) {                         \
    Base::ListFields(list);                             \
    __VA_OPT__(list.Add(#__VA_ARGS__, __VA_ARGS__);)    \
  }

namespace fb {

class Collider;

/// What the engine knows about a component class.
struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*create)();
  void (*listFields)(Component&, FieldList&);
  std::array<bool, kPhaseCount> takesPart;
};

/// A piece of behaviour on an object. Any hook may create, hide, reparent or destroy anything.
class Component : public Trackable {
 public:
  static constexpr std::string_view kTypeName = "Component";

  /// The template's values are in, for the whole template, but nothing is awake. Not called for copies.
  virtual void OnLoaded() {}
  /// Reports what is wrong with the template's values. Called only if they could all be read.
  virtual void Validate(Checker&) const {}
  /// At creation, hidden or not.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update, as soon as it is active; parents first and siblings in order.
  virtual void Start() {}
  virtual void EarlyUpdate() {}
  virtual void Update() {}
  /// After the frame's routines and tweens.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  /// Also comes before OnDestroy.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// A solid collider of this object, or of its rigid body, began or ceased to touch another.
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

  Object& object() const { return *object_; }
  /// Another component of the same object, or none.
  template <class T>
  T* Get() const {
    return object_->Get<T>();
  }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and on an active object.
  bool active() const { return active_; }
  bool started() const { return started_; }

  Scene& scene() const { return object_->scene(); }
  Physics& physics() const { return scene().physics(); }
  Random& random() const { return scene().random(); }
  /// The frame's length and the time since the game started, both in scaled seconds.
  float deltaTime() const { return scene().time().delta; }
  float now() const { return scene().time().now; }

  /// Makes tweens that die with this component. They go on while it is hidden.
  Tweener tween() const { return {scene().tweens(), this}; }

  /// Runs the routine to its first wait. It ends when the object is hidden, and never starts on a hidden one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Delayed calls run on scaled time and go on while the object is hidden.
  void CallLater(std::string name, float delay, Callback callback);
  void CallRepeating(std::string name, float firstDelay, float interval, Callback callback);
  /// Those of that name, or all.
  void CancelCalls(std::string_view name = {});
  bool HasCall(std::string_view name) const;

  /// Wraps a callback that may outlive this component, so that it then does nothing.
  template <class Function>
  auto WhileAlive(Function function) const {
    return [self = Ref<const Component>(this), function = std::move(function)](auto&&... args) {
      if (self) function(std::forward<decltype(args)>(args)...);
    };
  }

  const ComponentType& type() const { return *type_; }
  FieldList fields();
  template <class List>
  void ListFields(List& list) {
    list.Add("enabled", enabled_);
  }
  template <class T>
  static const ComponentType& TypeOf();

 private:
  friend class Object;
  friend class Scene;

  void Wake();
  void RefreshActive();

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool active_ = false;
  bool started_ = false;
};

/// A copy of the component's object and subtree under `parent`; gives the copy's component.
template <class T>
T& CopyOf(const T& original, Object& parent) {
  return *original.object().Copy(parent).template Get<T>();
}

template <class T>
const ComponentType& Component::TypeOf() {
  static_assert(std::is_same_v<typename T::Self, T>, "the class lacks its COMPONENT line");
  // A hook that T leaves alone still has the base's type, and T is then left out of that pass.
  using Inherited = void (Component::*)();
  static constexpr ComponentType kType = {
      T::kTypeName, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      [](Component& component, FieldList& list) { static_cast<T&>(component).ListFields(list); },
      {!requires {Inherited{&T::EarlyUpdate};
}
, !requires { Inherited{&T::Update}; }
, !requires { Inherited{&T::Animate}; }
, !requires { Inherited{&T::LateUpdate}; }
}  // namespace fb
}
;
return kType;
}

}  // namespace fb
