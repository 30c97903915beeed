/*
 * Sends raw finger reports into the input and checks what the game and its widgets make of them.
 * Reports are queued by Press, Move and Release and take effect as frames begin, so the helpers
 * step the scene between them. The widget tests work in canvas points, which are turned into
 * screen points on the way in.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/pointers.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "support/bare_scene.h"

namespace fb {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class WidgetsTest : public BareSceneTest {
 protected:
  Vec2 OnScreen(Vec2 canvas) { return scene.view().WorldToScreen(canvas / kCanvasPerWorld); }
  /// From one canvas point to another in ten frames.
  void Swipe(Vec2 from, Vec2 to) {
    // The press gets a frame of its own before the first move. The last move and the release are
    // reported together and come out on consecutive frames, hence the two steps at the end.
    input.Press(0, OnScreen(from));
    for (int i = 1; i <= 10; ++i) {
      Step();
      input.Move(0, OnScreen(mix(from, to, i / 10.f)));
    }
    input.Release(0, OnScreen(to));
    Step(2);
  }
  void Click(Vec2 at) { Swipe(at, at); }
  void Listen(const std::string& button) {
    Find<Button>(button).onClick.Subscribe(&scene.root(), Note(button));
  }

  /// The phase of the one finger in each frame, until there is none.
  std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    // The limit of six frames ends the loop even if a finger never lifts, so a lost release fails
    // the comparison instead of hanging the test.
    for (Step(); !input.touches().empty() && phases.size() < 6; Step())
      phases.push_back(input.touches()[0].phase);
    return phases;
  }

  Input& input = scene.input();
};

TEST_F(WidgetsTest, ReportsThatArriveTogetherComeOnConsecutiveFrames) {
  input.Move(0, {9, 9});  // a mouse that only hovers
  input.Press(0, {1, 1});
  input.Move(0, {2, 2});
  input.Move(0, {3, 3});
  input.Release(0, {3, 3});
  // The hover gives no touch at all, and the two moves are merged into one frame. Began and Ended
  // are never merged away, however close together they arrive.
  EXPECT_THAT(Phases(), ElementsAre(Began, Moved, Ended));

  input.Press(0, {1, 1});
  input.Press(0, {2, 2});  // the release between them was lost
  input.Release(0, {2, 2});
  // A second press without a release cancels the old touch before the new one begins, so whoever
  // followed the first finger hears of its end.
  EXPECT_THAT(Phases(), ElementsAre(Began, Canceled, Began, Ended));
}

TEST(InputTest, AFingerKeptFromTheGameIsHiddenFromItAtOnceAndUntilItLifts) {
  Input input;
  const auto fingers = [](const std::vector<Touch>& touches) {
    std::vector<int> ids;
    for (const Touch& touch : touches) ids.push_back(touch.fingerId);
    return ids;
  };
  input.Press(0, {1, 1});
  input.Press(1, {5, 5});
  input.BeginFrame();
  // Called after the frame has begun, when the game could already see the finger, so the list has
  // to change within the same frame.
  input.KeepFromGame(0);
  EXPECT_THAT(fingers(input.touches()), ElementsAre(1)) << "the frame it came down in";
  EXPECT_THAT(fingers(input.allTouches()), ElementsAre(0, 1));

  input.Move(0, {2, 2});
  input.BeginFrame();
  input.Release(0, {2, 2});
  input.BeginFrame();
  EXPECT_THAT(fingers(input.touches()), ElementsAre(1));
  // The full list still shows the hidden finger lifting, for those who kept it from the game.
  EXPECT_EQ(input.allTouches()[0].phase, Ended);

  input.Press(0, {3, 3});  // the next touch of that finger is the game's again
  input.BeginFrame();
  EXPECT_THAT(fingers(input.touches()), ElementsAre(1, 0));
}

TEST_F(WidgetsTest, AClickGoesToTheTopmostTargetAndMustEndOnIt) {
  // Later children lie on top. The shape covers both buttons but is no pointer target, the group
  // lets pointers through, and the mask confines its huge child to 10 units around x 300, so none
  // of these three may take a click.
  Load(R"(
    children:
      - {name: under, size: 400, Button: {}}
      - {name: over, size: 100, Button: {}}
      - {name: art, size: 400, Shape: {}}
      - {name: backdrop, at: [0, 150], size: 100, pointerTarget: true}
      - {CanvasGroup: {blocksPointer: false}, children: [{size: 400, pointerTarget: true}]}
      - {size: 10, at: [300, 0], RectMask: {}, children: [{size: 2000, pointerTarget: true}]})");
  Listen("under");
  Listen("over");
  Click({0, 0});
  Click({150, 0});
  Click({0, 150});
  Swipe({0, 0}, {150, 0});
  Find<Button>("over").interactable = false;
  Click({0, 0});
  // Of the five attempts the first two count. The third lands on the backdrop, the fourth leaves
  // "over" before the release, and in the last the disabled button still covers the one beneath
  // it.
  EXPECT_EQ(Noted(), "over under");
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerWithinItsEnds) {
  Slider& slider =
      *Load("{size: [200, 40], Slider: {handle: knob}, children: [{name: knob, size: 40}]}").Get<Slider>();
  Swipe({-90, 0}, {60, 0});
  // The knob's middle runs from -100 to 100. Pressed at -90 it keeps its offset of 10, so a
  // release at 60 puts it at 50, and (50 + 100) / 200 is 0.75.
  EXPECT_NEAR(slider.value(), 0.75f, 1e-3) << "grabbed 10 from the middle of the knob";
  Swipe({50, 0}, {340, 0});
  EXPECT_EQ(slider.value(), 1);
  EXPECT_THAT(Find("knob").position(), IsAt(Canvas(100, 0)));
}

TEST_F(WidgetsTest, AScrollViewTakesTheDragFromItsButtonCoastsAndSpringsBack) {
  Load("{size: 400, ScrollView: {content: strip}, children: [{name: strip, size: [2400, 400], Button: {}}]}");
  Listen("strip");
  Object& strip = Find("strip");
  Swipe({100, 0}, {50, 30});
  const float released = strip.anchoredPosition().x;
  Wait(0.5f);
  // The finger has been up for half a second, so any further travel is coasting.
  EXPECT_LT(strip.anchoredPosition().x, released - 30);
  for (int i = 0; i < 5; ++i) Swipe({190, 0}, {-190, 0});
  Wait(3);
  // Five swipes of 380 pull well past the end. Content of 2400 in a view of 400 can move (2400 -
  // 400) / 2 = 1000 either way, and it must settle back there.
  EXPECT_THAT(strip.anchoredPosition(), IsNear(Vec2(-1000, 0), 0.5f));
  // All the swipes began and ended on the strip's own button, yet none may click it, because the
  // scroll view had taken over the drag.
  EXPECT_EQ(Noted(), "");
}

}  // namespace
}  // namespace fb
