/*
 * Paints a white ground and then black over it in several ways, develops the list and compares two
 * opposite corners. It also checks what the painter has dropped: the list must be without vertices
 * exactly when both corners are black.
 */
#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include "playtest/photographer.h"

namespace fb {
namespace {

TEST(PainterTest, LeavesOutOnlyWhatCannotBeSeen) {
  constexpr Color kBlack{0, 0, 0, 1};
  constexpr Rect kAll{-50, -50, 100, 100}, kMiddle{-5, -5, 10, 10};
  const auto cover = [&](Painter& p) { p.FillPolygon(CornersOf(kAll), kBlack); };
  const struct {
    const char* name;
    std::function<void(Painter&)> drawOverWhite;
    Vec2 corners;  ///< how light the top left and the bottom right pixels are then
  } cases[] = {
      {"whole", cover, {0, 0}},
      {"faded", [&](Painter& p) { p.alpha = 0.5f, cover(p); }, {0.5f, 0.5f}},
      {"turned",
       [&](Painter& p) {
         // Turned by 45 degrees, the square reaches only 50 along the diagonals, while the
         // picture's corners are about 71 from the centre and stay white.
         p.matrix *= Compose({0, 0}, 45), cover(p);
       },
       {1, 1}},
      {"clipped", [&](Painter& p) { p.PushClip(kMiddle), cover(p); }, {1, 1}},
      {"on a layer", [&](Painter& p) { p.BeginLayer(), cover(p), p.EndLayer(Blend::Over, 0); }, {1, 1}},
      {"a floor",
       [&](Painter& p) {
         // Covers y from -60 to 0, the lower half alone, so the ground must still be drawn.
         p.FillPolygon(CornersOf({-60, -60, 120, 60}), kBlack);
       },
       {1, 0}}};

  playtest::Photographer photographer;
  for (const auto& [name, drawOverWhite, corners] : cases) {
    DrawList list;
    Painter painter(list, {100, 100}, 1);
    // Grown so that the curve clears the corners of kAll.
    painter.FillPolygon(Ellipse(kAll.Grown({50, 50}), 1), kWhite);
    drawOverWhite(painter);
    const std::vector<uint8_t> rgba = photographer.Develop(list).rgba;
    // Takes the red byte of the first pixel and of the last, four bytes from the end.
    EXPECT_LT(distance(Vec2(rgba.front(), rgba[rgba.size() - 4]) / 255.f, corners), 0.01f) << name;
    EXPECT_EQ(list.vertices.empty(), corners == Vec2(0)) << name;
  }
}

}  // namespace
}  // namespace fb
