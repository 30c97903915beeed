/*
 * Presses, moves and releases fingers on overlapping items and checks which item hears what, and
 * in which order. A Witness on each named object adds to one string: "<" for a finger down, "-"
 * for a drag, ">" for its end and "~" for an item let go without one. Calls gives that string and
 * empties it, so each check sees only what came since the last.
 */
#include <functional>

#include "engine/scene/input.h"
#include "runtime/input_controller.h"
#include "runtime/runtime_fixture.h"
#include "support/witness.h"

namespace fb {
namespace {

class TouchLoopTest : public RuntimeTest {
 protected:
  TouchLoopTest() {
    // The items a and b overlap from -50 to 50, and a is the later sibling. The slot lies under
    // everything but is no item, so a touch at (0, 300) reaches nothing. The button covers a part
    // of a; c, d and e are found through colliders on or below them.
    Play(R"(
      LevelController: {levelSteps: [{}]}
      children:
        - {name: b, at: [100, 0], size: 300, layer: Item, BoxCollider: {}}
        - {name: a, at: [-100, 0], size: 300, layer: Item, BoxCollider: {}}
        - {name: c, children: [{at: [0, -400], size: 100, layer: Item, BoxCollider: {}}]}
        - {size: 2000, layer: Slot, BoxCollider: {}}
        - {at: [-200, 100], size: 80, Button: {}}
        - {children: [{name: d, at: [0, 400], size: 100, layer: Item, BoxCollider: {}}]}
        - {children: [{name: e, at: [0, 400], size: 100, layer: Item, BoxCollider: {}}]})");
    for (const char* name : {"a", "b", "c", "d", "e"}) player->Find(name).Add<Witness>().calls = &calls_;
    player->Step();
  }
  std::string Calls() { return std::exchange(calls_, {}); }

  // At 200 to either side only one of the two items is hit.
  const Vec2 onA = Canvas(-200, 0), onB = Canvas(200, 0), onButtonOverA = Canvas(-200, 100);
  std::string calls_;
};

TEST_F(TouchLoopTest, TheLaterSiblingWinsAndAChildsColliderCountsForItsParent) {
  player->Hold({0, 0}, 0.1f);
  // Now b is the later one, and the same point must go to it.
  player->Find("b").SetAsLastSibling();
  player->Hold({0, 0}, 0.1f);
  player->Hold(Canvas(0, -400), 0.1f);
  player->Hold(Canvas(0, 300), 0.1f);
  player->Hold(Canvas(0, 400), 0.1f);  // d and e are both first under their parents: the first hit wins
  EXPECT_EQ(Calls(), "a<a-a>b<b-b>c<c-c>d<d-d>");
}

TEST_F(TouchLoopTest, EachFingerKeepsItsOwnItem) {
  player->Press(onA, 0);
  player->Press(onB, 3);
  player->Release(0);
  // Finger 3 is now over a but still drags b.
  player->Move(onA, 3);
  player->Release(3);
  EXPECT_EQ(Calls(), "a<a-b<a>b-b>");
}

// A finger that starts on the button never reaches the item below it. One that starts on the item
// loses its drags while over the button, but its release still counts.
TEST_F(TouchLoopTest, AButtonKeepsTheFingerThatComesDownOnItAndStopsTheDragsOfOthers) {
  player->Hold(onButtonOverA, 0.1f);
  player->Press(onA);
  player->Move(onButtonOverA);
  player->Step(3);
  player->Release();
  EXPECT_EQ(Calls(), "a<a>");
}

TEST_F(TouchLoopTest, ACancelledTouchADestroyedItemAndAWinGetNoEndButTheLiveItemsAreLetGo) {
  player->Press(onA, 1);
  stage().scene().input().Cancel(1);
  player->Step(2);
  player->Press(Canvas(0, -400));
  // Destroyed while held, so neither an end nor a letting go is heard from c.
  player->Find("c").Destroy();
  player->Release();
  player->Press(onB);
  game().CheckWin();
  player->Release();
  player->Tap(onB);
  EXPECT_EQ(Calls(), "a<a~c<b<b~");
}

TEST_F(TouchLoopTest, WhenPlayStopsEachHeldItemIsLetGoOnceAndTheFingersThenReachNothing) {
  const std::pair<const char*, std::function<void()>> stops[] = {
      {"a loss", [] { game().OnLose(); }},
      {"a replay", [] { game().OnReplay(); }},
      {"a quit", [] { game().QuitGame(); }},
  };
  for (const auto& [what, stop] : stops) {
    SCOPED_TRACE(what);
    player->Press(onA, 0);
    // A second finger on the same item: the stop must let go of a once and not once for each
    // finger.
    player->Press(onA, 1);
    player->Press(onB, 2);
    // Throws away the presses, so that only what the stop causes is compared.
    Calls();
    stop();
    player->Move(onB, 0);
    for (int finger : {0, 1, 2}) player->Release(finger);
    EXPECT_EQ(Calls(), "a~b~");
    Enter(0);
    // The level just entered has new objects, and those have no witnesses yet.
    for (const char* name : {"a", "b"}) player->Find(name).Add<Witness>().calls = &calls_;
  }
  player->Step();
  player->Tap(onB);
  EXPECT_EQ(Calls(), "b<b-b>") << "a new touch";
}

}  // namespace
}  // namespace fb
