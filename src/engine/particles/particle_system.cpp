/*
 * Simulates and draws sprites thrown from an object, in a burst or as a stream. Begin arms a
 * system, Animate moves and ages its particles, drops the expired ones and throws those owed, and
 * Draw paints what is left. A particle's position is put in canvas units as it is thrown, so it
 * does not follow the object afterwards. Play and Stop act on all the systems that GetAll finds
 * from the object.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/painter.h"

namespace fb {

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetAll<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop(bool clearParticles) {
  for (ParticleSystem* system : object().GetAll<ParticleSystem>()) {
    // Without clearParticles, those already thrown live out their time.
    system->emitting_ = false;
    if (clearParticles) system->particles_.clear();
  }
}

void ParticleSystem::Validate(Checker& check) const {
  check.NotEmpty(sprites);
  check.That(maxParticles <= 2000, maxParticles, "must be at most 2000");
  check.That(drag >= 0, drag, "must not be negative");
  // Draw divides by the lifetime, so it must not be 0.
  check.That(lifetime.x > 0 && lifetime.y > 0, lifetime, "must be above 0");
  check.That(burst > 0 || rate > 0, "needs a burst or a rate");
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Begin() {
  // A stream that is asked to play every frame just goes on.
  if (!active() || (emitting_ && rate > 0)) return;
  emitting_ = true;
  elapsed_ = 0;
  owed_ = burst;  // thrown later in the frame, by when the object has been put in its place
}

void ParticleSystem::Animate() {
  const float dt = deltaTime();
  // Exponential, so drag does not depend on the step: two steps of 0.5 slow as much as one of 1.
  const float slowing = std::exp(-drag * dt);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity - Vec2(0, gravity * dt)) * slowing;
    particle.position += particle.velocity * dt;
    particle.angle += particle.spin * dt;
    particle.age += dt;
  }
  // Expired particles go before new ones are thrown, which makes room under maxParticles.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!emitting_) return;
  elapsed_ += dt;
  // Fractions carry over: a rate of 25 with a dt of 0.02 adds 0.5 per call, so one particle is
  // thrown every second call.
  for (owed_ += rate * dt; owed_ >= 1 && particleCount() < maxParticles; --owed_) Emit();
  // Whole particles held back by maxParticles are forgotten, so no backlog bursts out later: 3.4
  // becomes 0.4.
  owed_ -= std::floor(owed_);
  // With a rate of 0 the burst is over after this one call. A stream lasts for its duration, or
  // until stopped if that is 0 or less.
  emitting_ = rate > 0 && (duration <= 0 || elapsed_ < duration);
}

void ParticleSystem::Emit() {
  Random& chance = random();
  const bool spins = spin != Vec2(0);
  // The spread is the full width of the cone: 90 turns a particle by up to 45 degrees either way.
  particles_.push_back({
      .position = object().ToWorld(chance.PointIn(Rect::Around({0, 0}, area))) * kCanvasPerWorld,
      .velocity = Direction(object().angle() + direction + chance.Float(-spread, spread) / 2),
      .angle = spins ? chance.Float(0, 360) : 0,
      .spin = chance.Between(spin),
      .scale = chance.Between(scale),
      .age = 0,
      .lifetime = chance.Between(lifetime),
      .sprite = chance.Int(0, sprites.size()),
      .color = colors.empty() ? kWhite : chance.Pick(colors),
  });
  particles_.back().velocity *= chance.Between(speed);
}

void ParticleSystem::Draw(Painter& painter) const {
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // The fade is the last share of life over which alpha falls: at 0.25 it stays 1 until life is
    // 0.75 and is 0.5 at 0.875.
    const Color fading = kWhite.WithAlpha(fade > 0 ? Clamp01((1 - life) / fade) : 1);
    const Sprite& sprite = sprites[particle.sprite];
    painter.matrix = painter.canvasMatrix * Compose(particle.position, particle.angle,
                                                    Vec2(particle.scale * mix(1.f, endScale, life)));
    painter.DrawSprite(sprite, Rect::Around({0, 0}, sprite.size), color * particle.color * fading);
  }
}

}  // namespace fb
