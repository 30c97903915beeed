#pragma once

#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/joint.h"

namespace fb {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

/// A Box2D world that mirrors the components. It catches up with them before each step, so that game code
/// can change anything at any time without touching a world that is in mid-step.
class Simulation : b2ContactListener {
 public:
  Simulation();

  void Step(float seconds, const std::vector<Ref<Rigidbody>>& bodies,
            const std::vector<Ref<Collider>>& colliders, const std::vector<Ref<Joint>>& joints);

 private:
  struct Body {
    Ref<Rigidbody> source;
    b2Body* body = nullptr;
    /// Where the last step left the object; anything else means that the game has moved it.
    Vec2 position{0};
    float angle = 0;
  };
  struct Solid {
    Ref<Collider> source;
    b2Body* body = nullptr;
    std::vector<ConvexShape> shapes;  ///< in the body's space
    std::vector<b2Fixture*> fixtures;
  };
  struct Link {
    Ref<Joint> source;
    b2Joint* joint = nullptr;
  };
  struct Contact {
    Ref<Collider> a, b;
    bool began;
  };

  void BeginContact(b2Contact* contact) override { Note(*contact, true); }
  void EndContact(b2Contact* contact) override { Note(*contact, false); }
  void Note(b2Contact& contact, bool began);

  void DropDestroyed();
  void Mirror(Rigidbody& source);
  void Mirror(Collider& source);
  void Mirror(Joint& source);
  b2Joint* CreateJoint(const Joint& source, b2Body& own, b2Body& other);
  void ClearFixtures(Solid& solid);
  b2Body* BodyOf(const Rigidbody* source);
  void WriteBack(Body& mirror);
  void DeliverContacts();

  b2World world_;
  b2Body* ground_;
  // Keyed by address, which is safe since the destroyed are dropped before anything is looked up.
  std::unordered_map<const Rigidbody*, Body> bodies_;
  std::unordered_map<const Collider*, Solid> solids_;
  std::unordered_map<const Joint*, Link> links_;
  std::vector<Contact> contacts_;
};

}  // namespace fb
