#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace fb {

class Joint;
class Rigidbody;
class Simulation;

/// The colliders that a query found, oldest first.
struct Hits : std::vector<Collider*> {
  Collider* first() const { return empty() ? nullptr : front(); }

  /// The T on the object of the first hit; none without a hit, or if that one has no T.
  template <class T>
  T* OnFirst() const {
    return empty() ? nullptr : front()->Get<T>();
  }

  /// The T of each hit that has one.
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (Collider* hit : *this) {
      if (T* component = hit->Get<T>()) found.push_back(component);
    }
    return found;
  }
};

/// Queries are in world units and see transforms as they are at the call. They find triggers, and skip
/// colliders that are hidden, disabled or not simulated.
class Physics {
 public:
  Physics();
  ~Physics();

  Hits AtPoint(Vec2 point, LayerMask layers) const { return InCircle(point, 0, layers); }
  Hits InCircle(Vec2 center, float radius, LayerMask layers) const;
  Hits InBox(Vec2 center, Vec2 size, LayerMask layers) const;
  /// The others that overlap `collider`; none while it is switched off itself.
  Hits Touching(const Collider& collider, LayerMask layers) const;

  void Add(Collider& collider) { colliders_.push_back(&collider); }
  void Add(Rigidbody& body);
  void Add(Joint& joint);

  /// Moves the bodies, then tells their objects of contacts.
  void Step(float seconds);

 private:
  Hits Overlapping(std::span<const ConvexShape> shapes, const Rect& bounds, LayerMask layers) const;

  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<Ref<Joint>> joints_;
  /// Exists only while there are bodies, so that every level starts from a clean one.
  std::unique_ptr<Simulation> simulation_;
};

}  // namespace fb
