/*
 * Answers overlap queries from the colliders' own shapes and hands the registered components to
 * the Simulation. A query never reads the Box2D world: it becomes convex shapes with a bounding
 * rectangle, which are tested against each collider in order of registration. Entries can turn
 * null between steps, so queries check for that and Step removes them.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_distance.h>

#include "engine/physics/simulation.h"

namespace fb {
namespace {

// Corners are in world units already, hence the identity transforms. With useRadii the gap is
// measured between surfaces: circles of radius 3 and 4 whose centers are 6 apart give 0 and
// overlap.
bool Overlap(const ConvexShape& a, const ConvexShape& b) {
  std::array<b2Vec2, 4> cornersA, cornersB;
  std::ranges::transform(a.corners(), cornersA.begin(), ToBox2D);
  std::ranges::transform(b.corners(), cornersB.begin(), ToBox2D);
  b2DistanceInput input;
  input.proxyA.Set(cornersA.data(), a.count, a.radius);
  input.proxyB.Set(cornersB.data(), b.count, b.radius);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;
  // Zeroed, because b2Distance reads the count in it and would otherwise start from a garbage
  // simplex.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < 1e-5f;
}

}  // namespace

Physics::Physics() = default;

Physics::~Physics() = default;

Hits Physics::InCircle(Vec2 center, float radius, LayerMask layers) const {
  const ConvexShape circle = ConvexShape::Circle(center, std::max(radius, 0.f));
  return Overlapping({&circle, 1}, circle.Bounds(), layers);
}

Hits Physics::InBox(Vec2 center, Vec2 size, LayerMask layers) const {
  const ConvexShape box = ConvexShape::FromCorners(CornersOf(Rect::Around(center, size)));
  return Overlapping({&box, 1}, box.Bounds(), layers);
}

Hits Physics::Touching(const Collider& collider, LayerMask layers) const {
  if (!collider.present()) return {};
  Hits hits = Overlapping(collider.shapes(), collider.bounds(), layers);
  std::erase(hits, &collider);
  return hits;
}

Hits Physics::Overlapping(std::span<const ConvexShape> shapes, const Rect& bounds, LayerMask layers) const {
  const auto meetsQuery = [&](const ConvexShape& theirs) {
    return std::ranges::any_of(shapes, [&](const ConvexShape& ours) { return Overlap(ours, theirs); });
  };
  Hits hits;
  for (Collider* collider : colliders_) {
    // The cheap tests come first; exact shapes and the search through the parents wait until the
    // rectangles overlap.
    if (collider && collider->active() && layers.Has(collider->object().layer) &&
        collider->bounds().Overlaps(bounds) && !collider->bounds().empty() &&
        std::ranges::any_of(collider->shapes(), meetsQuery) && collider->present()) {
      hits.push_back(collider);
    }
  }
  return hits;
}

void Physics::Add(Rigidbody& body) { bodies_.push_back(&body); }

void Physics::Add(Joint& joint) { joints_.push_back(&joint); }

void Physics::Step(float seconds) {
  // Simulation dereferences every entry that it is given, so the null ones must go first, even
  // when no time passes.
  std::erase(colliders_, nullptr);
  std::erase(bodies_, nullptr);
  std::erase(joints_, nullptr);
  if (bodies_.empty()) return simulation_.reset();
  if (seconds <= 0) return;
  if (!simulation_) simulation_ = std::make_unique<Simulation>();
  simulation_->Step(seconds, bodies_, colliders_, joints_);
}

}  // namespace fb
