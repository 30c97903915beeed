#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace fb {

/// Throws out small pictures. Lengths are canvas units; a pair is a range to draw from. Particles stay
/// where they were thrown when the object moves on.
class ParticleSystem : public Graphic {
 public:
  std::vector<Sprite> sprites;  ///< each particle gets one
  std::vector<Color> colors;    ///< and one of these, if there are any
  bool playOnEnable = false;
  int burst = 0;       ///< thrown at once by Play
  float rate = 0;      ///< and this many a second after that,
  float duration = 0;  ///< for this long, or until Stop if 0
  int maxParticles = 200;
  Pair lifetime = 0.6f;
  Pair speed = 200;
  float direction = 90;  ///< degrees, turning with the object
  float spread = 360;    ///< degrees in all
  Pair area = 0;         ///< the size of the box that they start in
  float gravity = 0;     ///< downwards
  float drag = 0;        ///< how quickly speed is lost, a second
  Pair scale = 1;
  float endScale = 1;  ///< as a share of the scale at birth
  Pair spin = 0;       ///< degrees a second; those that spin start at any angle
  float fade = 0.3f;   ///< the last share of its life, over which a particle fades

  /// These two act on the systems of the children as well.
  void Play();
  void Stop(bool clearParticles = false);
  /// Still throwing, or some particle still lives.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return particles_.size(); }

  void Validate(Checker& check) const override;
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  void Draw(Painter& painter) const override;

  COMPONENT(ParticleSystem, Graphic, sprites, colors, playOnEnable, burst, rate, duration, maxParticles,
            lifetime, speed, direction, spread, area, gravity, drag, scale, endScale, spin, fade)

 private:
  struct Particle {
    Vec2 position, velocity;  ///< from the world's origin
    float angle, spin, scale, age, lifetime;
    int sprite;
    Color color;
  };

  void Begin();
  void Emit();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  ///< particles due to be thrown
};

}  // namespace fb
