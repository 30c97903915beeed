/*
 * Plays the pin and screw puzzles, mostly in two shipped levels. For pins it checks that a run
 * locks them, ends by which pin is still in, and then puts the puzzle back. For screws it checks
 * where planks hang and fall under physics and which holes accept a screw, then plays the crate
 * level through with seeded random moves. Waits after a move matter, because planks go on swinging
 * while the next tap comes.
 */
#include <random>

#include "engine/physics/physics.h"
#include "mechanics/pins/pull_pin_item_manager.h"
#include "mechanics/pins/screw_item_controller.h"
#include "mechanics/pins/screw_item_manager.h"
#include "runtime/base_item_controller.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::HasSubstr;

class PinsTest : public GameTest {};

TEST_F(PinsTest, TheFirstPinStillInChoosesWhoEatsTheCheeseAndThePuzzleThenResets) {
  Player& player = PlayLevel("cheese-chute");
  const Object& cheese = player.Find("cheese");
  const Vec2 start = player.At("cheese");
  // Both rounds use the same loaded level, so the second also shows that the reset after the first
  // left the puzzle playable.
  for (const auto& [pulled, left, end] :
       {std::tuple("lower", "upper", "goatsMouth"), std::tuple("upper", "lower", "dogsMouth")}) {
    player.Tap(pulled);
    player.Tap("top");
    player.Tap(left);
    EXPECT_FALSE(player.Find<BaseItemController>(left).isCheck) << "pins are locked during a run";
    player.WaitUntil([&] { return player.Find("robbed").shown(); }, "the loss");
    // Eaten where it ends, in sight all the while, and only then put back.
    float size = 1;
    int frames = 0;
    for (; player.Find("robbed").shown(); ++frames) {
      ASSERT_TRUE(cheese.shown());
      ASSERT_THAT(player.At("cheese"), IsAt(player.At(end)));
      // Read before the step, so after the loop it holds the size from the last frame in which the
      // loss was still shown.
      size = cheese.scale().y;
      player.Step();
    }
    EXPECT_LT(size, 0.05f);
    EXPECT_GT(frames, Time::kFrameRate);
    EXPECT_THAT(player.At("cheese"), IsAt(start));
    player.Wait(0.5f);
    EXPECT_NEAR(cheese.scale().y, 1, 0.01f) << "back for the next try";
    EXPECT_FALSE(player.Find<BaseItemController>(pulled).isCheck);
    EXPECT_FALSE(player.won());
  }
}

TEST_F(PinsTest, APulledPinSlidesOutButCountsAsOutAtOnce) {
  Player& player = PlayLevel("cheese-chute");
  const auto& pin = player.Find<PullPinItemController>("lower");
  const Object& object = pin.object();
  // Pressed without a release, to show that the touch itself marks the pin as out, before it has
  // moved.
  player.Press(player.At("lower"));
  EXPECT_TRUE(pin.isCheck);
  player.Step(3);
  const float gone = length(object.anchoredPosition() - pin.startPos);
  EXPECT_GT(gone, 20) << "on its way";
  EXPECT_LT(gone, length(pin.endPos - pin.startPos) - 20) << "not there yet";
  player.Release();
  player.Wait(0.3f);
  EXPECT_THAT(object.anchoredPosition(), IsAt(pin.endPos));
}

TEST_F(PinsTest, ATriggerThatNoResetWouldPutBackIsRefused) {
  // The second pin starts the run, but the manager's items list only a.
  EXPECT_THAT(FaultsIn(R"(
    PullPinItemManager: {items: [a], losePos: [{movePos: [a]}], winPos: {movePos: [a]}, moveItem: a}
    children:
      - {name: a, size: 9, BoxCollider: {}, PullPinItemController: {itemManager: ..}}
      - {size: 9, BoxCollider: {}, PullPinItemController: {itemManager: .., isStartCheck: true}})"),
              HasSubstr("needs the pin among"));
}

TEST_F(PinsTest, APlankSwingsOnItsLastScrewAndFallsWithoutIt) {
  Player& player = PlayLevel("boarded-up");
  const auto& plank = player.Find<BaseItemController>("plankLevel");
  // Four seconds let the planks swing out or fall before the next check.
  const auto move = [&](const char* screw, const char* hole) {
    player.Tap(screw);
    player.Tap(hole);
    player.Wait(4);
  };
  player.Tap("bottomLeft");
  player.Wait(1);
  EXPECT_THAT(player.At("plankLevel"), IsNear(Canvas(0, -290), 0.03f)) << "a raised screw still holds";

  player.Tap("spare#1");
  player.Wait(5);
  // The plank now hangs from the screw at (200, -290), which was 200 to the right of its middle.
  // The middle ends 200 straight below that screw, at (200, -490).
  EXPECT_THAT(player.At("plankLevel"), IsNear(Canvas(200, -490), 0.3f));
  EXPECT_FALSE(plank.isCheck);

  move("bottomRight", "spare#2");
  EXPECT_TRUE(plank.isCheck);

  // Kept before the screw moves away, since afterwards its position no longer tells where this
  // hole is.
  const Vec2 covered = player.At("lowerRight");
  move("lowerRight", "spare#3");
  move("lowerLeft", "spare#4");
  player.Tap("upperLeft");
  player.Tap(covered);
  player.Wait(0.5f);
  EXPECT_THAT(player.At("upperLeft"), IsAt(player.At("upperHole#1"))) << "a plank hangs over that hole";
}

TEST_F(PinsTest, QuickTapsLeaveOneScrewOutAndOneToAHole) {
  Player& player = PlayLevel("boarded-up");
  const Vec2 home = player.At("bottomRight");
  const auto flick = [&](const char* name) {
    player.Press(player.At(name));
    player.Release();
  };
  // No time passes between these taps. Raising bottomLeft sends upperLeft back in, spare#1 then
  // takes bottomLeft, and bottomRight, raised next, finds spare#1 taken and stays raised at home.
  for (const char* name : {"upperLeft", "bottomLeft", "spare#1", "bottomRight", "spare#1"}) flick(name);
  player.Wait(0.6f);
  EXPECT_FALSE(player.Find("upperLeft/raised").shown());
  EXPECT_FALSE(player.Find("bottomLeft/raised").shown());
  EXPECT_THAT(player.At("bottomLeft"), IsAt(player.At("spare#1")));
  EXPECT_THAT(player.At("bottomRight"), IsAt(home));
  EXPECT_TRUE(player.Find("bottomRight/raised").shown());

  // Already raised, the screw goes back in at this tap, so the tap on spare#2 has nothing to move.
  player.Tap("bottomRight");
  player.Tap("spare#2");
  player.Wait(0.6f);
  EXPECT_THAT(player.At("bottomRight"), IsAt(home)) << "a second tap turned it back in";
}

TEST_F(PinsTest, NoOrderOfMovesJamsTheCrate) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Player& player = PlayLevel("boarded-up");
    // One generator per seed drives every choice in the game. The standard fixes the output of
    // mt19937 but not that of the distributions, so a seed may play differently with another
    // standard library.
    std::mt19937 chance(seed);
    const auto pick = [&chance](const auto& list) {
      // The list must not be empty, or size() - 1 would wrap round.
      return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(chance)];
    };
    const auto screws = player.All<ScrewItemController>();
    const auto holes = player.All<ScrewHoleController>();
    std::vector<Vec2> spares;
    for (const ScrewHoleController* hole : holes) {
      if (hole->object().name == "spare") spares.push_back(hole->object().position());
    }
    // Takes screws and holes alike. Positions are compared exactly, so a screw counts only when it
    // sits right at a spare hole.
    const auto spare = [&](const Component* thing) {
      return std::ranges::count(spares, thing->object().position()) > 0;
    };

    // Random moves first; then screws that still hold planks go to spare holes where there are any.
    const int random = std::uniform_int_distribution(0, 14)(chance);
    // The crate is open once the panda dreams of the bamboo that it is then tempted out with.
    const auto crateOpen = [&player] { return player.Find("dream").shown(); };
    for (int move = 0; move < 60 && !crateOpen(); ++move) {
      std::vector<ScrewHoleController*> open;
      // A hole is open when nothing in its layer mask lies within 0.2 of it. This is asked again
      // before each move, as planks and screws shift.
      for (ScrewHoleController* hole : holes) {
        if (player.level()
                .scene()
                .physics()
                .InCircle(hole->object().position(), 0.2f, hole->checkLayerMask)
                .empty())
          open.push_back(hole);
      }
      ASSERT_FALSE(open.empty()) << "jammed: seed " << seed << ", move " << move;
      std::vector<ScrewItemController*> from = screws;
      std::vector<ScrewHoleController*> to = open;
      if (move >= random) {
        // Each list is narrowed only if something would remain, so pick still has a choice when
        // the screws are all in spare holes or no spare hole is open.
        if (std::ranges::any_of(from, std::not_fn(spare))) std::erase_if(from, spare);
        if (std::ranges::any_of(to, spare)) std::erase_if(to, std::not_fn(spare));
      }
      ScrewItemController& screw = *pick(from);
      const Object& hole = pick(to)->object();
      player.Tap(screw.object());
      player.Wait(0.3f);
      player.Tap(hole);
      player.Wait(pick(std::vector{0.5f, 3.f}));  // planks may still swing at the next move
      if (screw.object().position() != hole.position() && !crateOpen()) {
        player.Tap(screw.object());  // a swinging plank took the hole: screw it back in
        player.Wait(0.3f);
      }
    }
    // Planks freed by the last move get time to fall before the crate is judged.
    player.Wait(4);
    ASSERT_TRUE(crateOpen()) << "seed " << seed;
    player.Drag("bamboo", "paws");
    player.Wait(1);
    EXPECT_TRUE(player.won()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace fb
