/*
 * Builds a strip mesh once in Start, then moves its top vertices along a sine in Update while the
 * bottom edge stays put.
 */
#include "mechanics/sort_merge/color_sort_wave_effect.h"

namespace fb {
namespace {

constexpr int kVertexCount = 30;
constexpr float kQuadWidth = 0.5f;

/// The vertices come in columns of two, top first, but for the first column.
bool IsTop(int vertex) { return vertex == 1 || (vertex > 0 && vertex % 2 == 0); }

}  // namespace

void ColorSortWaveEffect::Start() {
  mesh_ = Get<MeshRenderer>();
  mesh_->color = Color;
  // The integer division gives both vertices of a column the same x, from 0 to 14 * 0.5 = 7.
  for (int i = 0; i < kVertexCount; ++i) mesh_->vertices.emplace_back(i / 2 * kQuadWidth, IsTop(i) ? 1 : 0);
  mesh_->triangles = {0, 1, 2, 0, 2, 3};
  // From here b is the bottom of a column and b - 1 its top: b = 3 gives 3, 2, 4 and 3, 4, 5.
  for (int b = 3; b + 2 < kVertexCount; b += 2) {
    mesh_->triangles.insert(mesh_->triangles.end(), {b, b - 1, b + 1, b, b + 1, b + 2});
  }
}

void ColorSortWaveEffect::Update() {
  if (isScaleUp) return;
  for (int i = 0; i < kVertexCount; ++i) {
    Vec2& vertex = mesh_->vertices[i];
    // The absolute value keeps the edge between Root and Root + counter.
    if (IsTop(i)) vertex.y = counter * std::abs(std::sin(vertex.x + now() * speed)) + Root;
  }
}

}  // namespace fb
