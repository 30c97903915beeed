/*
 * Mirrors the components into a Box2D world, advances it, and copies the results back. Fixtures
 * and joints are kept from step to step and rebuilt only when their source calls for it. Contacts
 * are merely noted while Box2D is at work and delivered at the end of the step, when game code may
 * run freely.
 */
#include "engine/physics/simulation.h"

namespace fb {
namespace {

constexpr float kGravity = -9.81f;
/// Box2D welds corners that are closer than a few of its slops, and asserts on what is left.
constexpr float kThinnestShape = 2 * b2_linearSlop;

ConvexShape InSpaceOf(const b2Body& body, ConvexShape shape) {
  for (int i = 0; i < shape.count; ++i)
    shape.points[i] = FromBox2D(body.GetLocalPoint(ToBox2D(shape.points[i])));
  return shape;
}

// Converting to the body's space leaves rounding errors that differ from step to step. Without the
// tolerance a moving body would have its fixtures rebuilt over and over.
bool NearlySame(const ConvexShape& a, const ConvexShape& b) {
  const auto near = [](Vec2 p, Vec2 q) { return distance(p, q) < 2e-3f; };
  return std::abs(a.radius - b.radius) < 2e-3f && std::ranges::equal(a.corners(), b.corners(), near);
}

bool IsSubstantial(const ConvexShape& shape) {
  if (shape.count == 1) return shape.radius > kThinnestShape;
  float longestSide = 0;
  for (int i = 0; i < shape.count; ++i) {
    const float side = distance(shape.points[i], shape.points[(i + 1) % shape.count]);
    // Written as a negation so that a NaN side is refused too.
    if (!(side > kThinnestShape)) return false;
    longestSide = std::max(longestSide, side);
  }
  // Area over the longest side measures thickness: a box of 10 by 2 gives 2, and a triangle with
  // sides 3, 4 and 5 gives 6 / 5 = 1.2, half its height over the longest side. The winding must be
  // counter-clockwise, or the area is negative and the shape is refused.
  return SignedArea(shape.corners()) / longestSide > kThinnestShape;
}

b2Fixture* AddFixture(b2Body& body, const ConvexShape& shape, b2FixtureDef def) {
  b2CircleShape circle;
  b2PolygonShape polygon;
  if (shape.count == 1) {
    circle.m_p = ToBox2D(shape.points[0]);
    circle.m_radius = shape.radius;
    def.shape = &circle;
  } else {
    std::array<b2Vec2, 4> corners;
    std::ranges::transform(shape.corners(), corners.begin(), ToBox2D);
    polygon.Set(corners.data(), shape.count);
    def.shape = &polygon;
  }
  // CreateFixture clones the shape, so the local circle or polygon may go out of scope.
  return body.CreateFixture(&def);
}

/// Spreads the wanted mass over the fixtures; a body without any turns like a small disc.
void SetMass(b2Body& body, float mass) {
  if (body.GetType() != b2_dynamicBody ||
      (body.GetMass() == mass && (body.GetInertia() > 0 || body.IsFixedRotation())))
    return;
  b2MassData data;
  body.GetMassData(&data);
  // Inertia scales with mass: 6 at mass 3 becomes 4 at mass 2. Box2D counts it about the body's
  // origin and SetMassData takes the center's share off again, so the fallback adds that share to
  // leave 0.02 * mass.
  data.I = data.I > 0 && data.mass > 0 ? data.I * mass / data.mass
                                       : mass * (0.02f + b2Dot(data.center, data.center));
  data.mass = mass;
  body.SetMassData(&data);
}

void Tell(Object& object, Collider& other, bool began) {
  for (size_t i = 0; i < object.components().size(); ++i) {  // a handler may add components
    Component& listener = *object.components()[i];
    if (listener.active()) began ? listener.OnCollisionEnter(other) : listener.OnCollisionExit(other);
  }
}

}  // namespace

Simulation::Simulation() : world_({0, kGravity}) {
  // Nothing sleeps, so nothing has to be woken when what it rests on is hidden.
  world_.SetAllowSleeping(false);
  // The world keeps this pointer, so a Simulation must stay at its address.
  world_.SetContactListener(this);
  const b2BodyDef fixed;
  // A body definition is static by default. Colliders without a Rigidbody and joints without a
  // connected body attach to this one.
  ground_ = world_.CreateBody(&fixed);
}

void Simulation::Step(float seconds, const std::vector<Ref<Rigidbody>>& bodies,
                      const std::vector<Ref<Collider>>& colliders, const std::vector<Ref<Joint>>& joints) {
  DropDestroyed();
  // Bodies come first because BodyOf throws for one that has no mirror yet.
  for (Rigidbody* body : bodies) Mirror(*body);
  for (Collider* collider : colliders) Mirror(*collider);
  // Adding or removing fixtures makes Box2D recompute the mass from density, so this follows the
  // colliders. It precedes the joints because b2LinearStiffness reads the masses.
  for (Rigidbody* body : bodies) SetMass(*BodyOf(body), body->mass);
  for (Joint* joint : joints) Mirror(*joint);
  world_.Step(seconds, 10, 6);
  // All poses are written back before any handler runs, so handlers see every body where the step
  // left it.
  for (Rigidbody* body : bodies) WriteBack(bodies_.at(body));
  DeliverContacts();
}

// Destroying a body also frees its joints and fixtures, so those are released first, while the
// pointers to them are still good. Map entries outlast their fixtures because DestroyFixture can
// report an ended contact, and Note then reads the Solid.
void Simulation::DropDestroyed() {
  std::vector<b2Body*> lost;
  std::erase_if(bodies_, [&](const auto& entry) {
    if (!entry.second.source) lost.push_back(entry.second.body);
    return !entry.second.source;
  });
  const auto isLost = [&](const b2Body* body) { return std::ranges::count(lost, body) > 0; };

  for (auto& [key, link] : links_) {
    if (link.joint && (!link.source || isLost(link.joint->GetBodyA()) || isLost(link.joint->GetBodyB()))) {
      // If the joint's source survives, its entry stays with a null joint, which keeps Mirror from
      // tying it again.
      world_.DestroyJoint(std::exchange(link.joint, nullptr));
    }
  }
  for (auto& [key, solid] : solids_) {
    if (!solid.source || isLost(solid.body)) ClearFixtures(solid);
  }
  std::erase_if(links_, [](const auto& entry) { return !entry.second.source; });
  std::erase_if(solids_, [](const auto& entry) { return !entry.second.source; });
  for (b2Body* body : lost) world_.DestroyBody(body);
}

void Simulation::Mirror(Rigidbody& source) {
  Body& mirror = bodies_[&source];
  if (!mirror.body) {
    const b2BodyDef def;
    mirror.source = &source;
    mirror.body = world_.CreateBody(&def);
  }
  b2Body& body = *mirror.body;
  const Object& object = source.object();
  // Only a pose that differs from the last one recorded is imposed on the body. A new mirror and a
  // new body both start at 0, so the same test also places new bodies.
  if (object.position() != mirror.position || object.angle() != mirror.angle) {
    // With the body at 370 degrees and the object at 20, the difference of 10 leads to 380 and the
    // full turn is kept.
    const float before = glm::degrees(body.GetAngle());  // joint limits count whole turns
    body.SetTransform(ToBox2D(object.position()), glm::radians(before + DeltaAngle(before, object.angle())));
  }
  body.SetEnabled(source.active() && source.simulated);
  body.SetType(source.isKinematic ? b2_kinematicBody : b2_dynamicBody);
  body.SetFixedRotation(source.freezeRotation);
  body.SetGravityScale(source.gravityScale);
  body.SetLinearDamping(source.linearDrag);
  body.SetAngularDamping(source.angularDrag);
  body.SetLinearVelocity(ToBox2D(source.velocity));
  body.SetAngularVelocity(source.freezeRotation ? 0 : glm::radians(source.angularVelocity));
}

void Simulation::Mirror(Collider& source) {
  // Null means that no fixtures are wanted; a solid without a Rigidbody gets the ground instead.
  b2Body* body =
      source.active() && !source.isTrigger ? BodyOf(source.object().GetInParents<Rigidbody>()) : nullptr;
  if (!body) {
    // The entry stays, but its null body makes the comparison below fail when the collider
    // returns, so the fixtures are built anew.
    if (const auto found = solids_.find(&source); found != solids_.end()) ClearFixtures(found->second);
    return;
  }

  b2FixtureDef def;
  // Density only sets how the mass is shared among fixtures, as SetMass scales the total
  // afterwards.
  def.density = 1;
  def.friction = source.friction;
  def.restitution = source.bounciness;
  def.filter.categoryBits = LayerMask::Only(source.object().layer).bits;
  def.filter.maskBits = source.collidesWith.bits;

  Solid& solid = solids_[&source];
  const auto local = [body](const ConvexShape& shape) { return InSpaceOf(*body, shape); };
  // Rebuilding would end every contact and begin it again, so unchanged fixtures are left in
  // place.
  if (solid.body == body && std::ranges::equal(source.shapes(), solid.shapes, NearlySame, local)) {
    for (b2Fixture* fixture : solid.fixtures) {
      const b2Filter& old = fixture->GetFilterData();
      if (old.categoryBits != def.filter.categoryBits || old.maskBits != def.filter.maskBits) {
        // SetFilterData has existing contacts filtered again, hence the check for a real
        // difference.
        fixture->SetFilterData(def.filter);
      }
    }
    return;
  }

  ClearFixtures(solid);
  solid.source = &source;
  solid.body = body;
  // Elements of an unordered_map stay put when it rehashes, so this address holds until the entry
  // is erased.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&solid);
  for (const ConvexShape& worldShape : source.shapes()) {
    // Pieces too thin for Box2D are recorded as well; otherwise the next comparison would differ
    // and rebuild everything at each step.
    const ConvexShape& shape = solid.shapes.emplace_back(local(worldShape));
    if (IsSubstantial(shape)) solid.fixtures.push_back(AddFixture(*body, shape, def));
  }
}

void Simulation::Mirror(Joint& source) {
  if (!source.active()) {
    const auto found = links_.find(&source);
    if (found == links_.end() || source.enabled()) return;  // a hidden body's joints rest by themselves
    if (found->second.joint) world_.DestroyJoint(found->second.joint);
    // Forgetting the link means that a joint enabled again ties its points afresh, from the pose
    // of that moment.
    links_.erase(found);
  } else if (const Rigidbody* own = source.Get<Rigidbody>(); own && !links_.contains(&source)) {
    links_[&source] = {&source, CreateJoint(source, *BodyOf(own), *BodyOf(source.connectedBody))};
  }
}

b2Joint* Simulation::CreateJoint(const Joint& source, b2Body& own, b2Body& other) {
  const b2Vec2 anchor = ToBox2D(source.object().ToWorld(source.anchor));
  if (const auto* hinge = dynamic_cast<const HingeJoint*>(&source)) {
    b2RevoluteJointDef def;
    // The object's own body is the second one, so limits count its turn relative to the other,
    // with the present pose as 0.
    def.Initialize(&other, &own, anchor);
    if (const std::optional<Vec2> limits = hinge->limits) {
      def.enableLimit = true;
      // Box2D needs the lower limit first; the pair may be given either way round.
      def.lowerAngle = glm::radians(std::min(limits->x, limits->y));
      def.upperAngle = glm::radians(std::max(limits->x, limits->y));
    }
    return world_.CreateJoint(&def);
  }

  // Whatever is not a hinge is taken for a DistanceJoint, so another kind of Joint needs its own
  // branch above.
  const auto& rod = static_cast<const DistanceJoint&>(source);
  const Object& otherObject = rod.connectedBody ? rod.connectedBody->object() : rod.scene().root();
  b2DistanceJointDef def;
  // Initialize sets the least and greatest length to the present distance, which makes a rigid
  // rod.
  def.Initialize(&other, &own, ToBox2D(otherObject.ToWorld(rod.connectedAnchor)), anchor);
  if (rod.maxDistanceOnly) def.minLength = 0;
  if (rod.frequency > 0) {
    // A spring acts only where the length has room to vary. A springy rope still keeps its
    // greatest length.
    def.minLength = 0;
    if (!rod.maxDistanceOnly) def.maxLength = FLT_MAX;
    b2LinearStiffness(def.stiffness, def.damping, rod.frequency, rod.dampingRatio, &other, &own);
  }
  return world_.CreateJoint(&def);
}

void Simulation::ClearFixtures(Solid& solid) {
  // The body must still exist here. After an earlier clearing there are no fixtures, so its null
  // body is not touched.
  for (b2Fixture* fixture : solid.fixtures) solid.body->DestroyFixture(fixture);
  solid.fixtures.clear();
  solid.shapes.clear();
  solid.body = nullptr;
}

b2Body* Simulation::BodyOf(const Rigidbody* source) { return source ? bodies_.at(source).body : ground_; }

void Simulation::WriteBack(Body& mirror) {
  Rigidbody& source = *mirror.source;
  Object& object = source.object();
  const b2Body& body = *mirror.body;
  // A kinematic body at rest is not written back, so that it can follow its parent.
  const bool parked = source.isKinematic && source.velocity == Vec2(0) && source.angularVelocity == 0;
  if (body.IsEnabled() && !parked) {
    object.SetPosition(FromBox2D(body.GetPosition()));
    object.SetAngle(glm::degrees(body.GetAngle()));
    source.velocity = FromBox2D(body.GetLinearVelocity());
    source.angularVelocity = glm::degrees(body.GetAngularVelocity());
    // Read back from the object, since the next comparison is exact and the setters need not keep
    // the very same numbers.
    mirror.position = object.position();
    mirror.angle = object.angle();
  } else {  // it may have been carried off by a parent that has just moved
    mirror.position = FromBox2D(body.GetPosition());
    mirror.angle = WrapAngle(glm::degrees(body.GetAngle()));
  }
}

// Called in mid-step or while fixtures are being destroyed, so it only records. The Refs let
// delivery notice a collider that has gone since.
void Simulation::Note(b2Contact& contact, bool began) {
  const auto sourceOf = [](b2Fixture* fixture) {
    return reinterpret_cast<const Solid*>(fixture->GetUserData().pointer)->source;
  };
  contacts_.push_back({sourceOf(contact.GetFixtureA()), sourceOf(contact.GetFixtureB()), began});
}

void Simulation::DeliverContacts() {
  for (const Contact& contact : std::exchange(contacts_, {})) {
    for (const auto& [own, other] : {std::pair(contact.a, contact.b), std::pair(contact.b, contact.a)}) {
      // Tested for each side in turn, because a handler of the first may have destroyed either
      // collider.
      if (!own || !other) continue;
      Object& object = own->object();
      Collider& otherCollider = *other;
      Tell(object, otherCollider, contact.began);
      const Rigidbody* body = object.GetInParents<Rigidbody>();
      // The object that carries the body hears of its children's contacts too, but not twice when
      // the collider is its own.
      if (body && &body->object() != &object) Tell(body->object(), otherCollider, contact.began);
    }
  }
}

}  // namespace fb
