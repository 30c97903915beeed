/*
 * Checks cutting at two levels: the plain geometry that splits a polygon along a segment, and the
 * scene component that splits its outline and moves the pieces apart. The geometry is judged by
 * the areas of the pieces, the component by the left and right edges of its pieces in canvas
 * units.
 */
#include "engine/slicing/cut_polygon.h"
#include "engine/slicing/sliceable.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::FloatNear;
using testing::Pointwise;

const Polygon kSquare = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
const Polygon kHorseshoe = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
const Polygon kNotched = {{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};

TEST(CutPolygonTest, GivesPiecesOfTheRightAreasWhicheverWayThingsRun) {
  // Areas are listed from small to large, and an empty list means the cut yields no pieces. The
  // horseshoe has area 7: cut at height 2 it loses the 1 by 1 tip of both arms and keeps 5, or
  // loses one tip and keeps 6.
  const struct {
    const char* what;
    Polygon polygon;
    Vec2 a, b;
    std::vector<float> areas;
  } cases[] = {
      {"right through", kSquare, {1, -1}, {1, 5}, {4, 12}},
      {"through two corners", kSquare, {-1, -1}, {5, 5}, {8, 8}},
      {"a miss", kSquare, {5, -1}, {5, 5}, {}},
      {"stopping inside", kSquare, {1, -1}, {1, 2}, {}},
      {"along an edge", kSquare, {0, -1}, {0, 5}, {}},
      {"grazing a corner", kSquare, {-1, 1}, {1, -1}, {}},
      {"no length", kSquare, {1, 1}, {1, 1}, {}},
      {"both arms", kHorseshoe, {-1, 2}, {4, 2}, {1, 1, 5}},
      {"one arm, and into the other", kHorseshoe, {-1, 2}, {2.5f, 2}, {1, 6}},
      {"touching the tip of a notch", kNotched, {-1, 2}, {5, 2}, {2, 2, 8}},
  };
  for (auto [what, polygon, a, b, expected] : cases) {
    for (int variant = 0; variant < 4; ++variant) {
      // The changes pile up on the copies, so four variants cover both windings with both cut
      // directions: reversed, reversed and swapped, swapped alone, then as written.
      variant % 2 ? std::swap(a, b) : std::reverse(polygon.begin(), polygon.end());
      std::vector<float> areas;
      for (const Polygon& piece : CutPolygon(polygon, a, b)) areas.push_back(std::abs(SignedArea(piece)));
      std::ranges::sort(areas);
      EXPECT_THAT(areas, Pointwise(FloatNear(1e-4f), expected)) << what << ", variant " << variant;
    }
  }
}

class SliceableTest : public GameTest {};

TEST_F(SliceableTest, PiecesPartAndCanBeCutAgain) {
  // The first apple is 100 wide at scale 2 and so spans 0 to 200; its quarter turn checks that the
  // cut and the gap follow the canvas and not the object's own axes. The hidden one lies across
  // every cut and must not be counted.
  Player& player = PlayScene(R"(
    LevelController: {levelSteps: [{}]}
    children:
      - {at: [100, 0], angle: 90, scale: 2, Sliceable: {sprite: red-apple@100, gap: 20}}
      - children: [{hidden: true, Sliceable: {sprite: red-apple@400}}])");
  const auto cutAt = [&](float x) { return SliceAlong(player.level(), Canvas(x, 500), Canvas(x, -500)); };
  const auto edges = [&] {
    std::vector<float> all;
    for (const Sliceable* piece : player.All<Sliceable>()) {
      Polygon world;
      for (Vec2 point : piece->outline) world.push_back(piece->object().ToWorld(point) * kCanvasPerWorld);
      all.insert(all.end(), {BoundsOf(world).x, BoundsOf(world).max().x});
    }
    std::ranges::sort(all);
    return all;
  };

  EXPECT_EQ(cutAt(50).size(), 1);
  player.Wait(1);
  // The cut at 50 leaves 0 to 50 and 50 to 200, and half of the gap of 20 goes to either side: -10
  // to 40 and 60 to 210.
  EXPECT_THAT(edges(), Pointwise(FloatNear(0.1f), {-10, 40, 60, 210}));
  EXPECT_TRUE(cutAt(50).empty()) << "the gap";
  EXPECT_EQ(cutAt(160).size(), 1);
  player.Wait(1);
  // The piece from 60 to 210 parts at 160. The leftmost piece was not cut, yet it moves 10 further
  // left as well, which keeps the first gap at 20.
  EXPECT_THAT(edges(), Pointwise(FloatNear(0.1f), {-20, 30, 50, 150, 170, 220}));
}

}  // namespace
}  // namespace fb
