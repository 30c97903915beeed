#pragma once

#include <cstdint>

namespace fb {

/// An index into the layer names of project.yaml. Each object is on one; children do not inherit it.
struct Layer {
  /// As many as Box2D can filter contacts by.
  static constexpr int kMaxCount = 16;

  int index = 0;

  bool operator==(const Layer&) const = default;
};

/// A set of layers; empty by default.
struct LayerMask {
  uint16_t bits = 0;

  static constexpr LayerMask All() { return {0xffff}; }
  static constexpr LayerMask Only(Layer layer) { return {static_cast<uint16_t>(1 << layer.index)}; }

  bool Has(Layer layer) const { return bits >> layer.index & 1; }
  explicit operator bool() const { return bits != 0; }
  LayerMask operator|(LayerMask other) const { return {static_cast<uint16_t>(bits | other.bits)}; }
  LayerMask operator~() const { return {static_cast<uint16_t>(~bits)}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace fb
