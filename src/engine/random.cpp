/*
 * Draws whole numbers, fractions and points from one Mersenne Twister, so the seed and the order
 * of calls decide the results.
 */
#include "engine/random.h"

#include <random>

namespace fb {

struct Random::Generator : std::mt19937 {
  using std::mt19937::mt19937;
};

Random::Random(uint32_t seed) : generator_(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int Random::Int(int min, int max) {
  // The distribution includes both ends, hence max - 1.
  return min < max ? std::uniform_int_distribution(min, max - 1)(*generator_) : min;
}

float Random::Float(float a, float b) {
  return a + (b - a) * std::uniform_real_distribution<float>()(*generator_);
}

Vec2 Random::PointIn(const Rect& rect) { return rect.At({Float(), Float()}); }

}  // namespace fb
