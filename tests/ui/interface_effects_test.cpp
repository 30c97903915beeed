/*
 * Plays interface effects on a scene that is stepped by hand, and compares poses at chosen moments
 * with values that follow from each template's timings. Waits add up within a test, so each one
 * counts from where the last ended.
 */
#include "engine/render/raw_image.h"
#include "support/test_game.h"
#include "ui/effects/attention_effects.h"
#include "ui/effects/open_close_effects.h"

namespace fb {
namespace {

class InterfaceEffectsTest : public testing::Test {
 protected:
  Object& Load(const std::string& yaml) {
    assets_->AddDocument("test.yaml", yaml);
    return *Ref(scene.Load("test", scene.root()));
  }
  void Wait(float seconds) {
    for (int i = RoundToInt(seconds * Time::kFrameRate); i > 0; --i) scene.Step();
  }

  const std::unique_ptr<Assets> assets_ = OpenAssets();
  Scene scene{*assets_, {720, 1280}, 1};
};

TEST_F(InterfaceEffectsTest, TheWinEffectTakesEachWayOnItsOwnTiming) {
  Object& card = Load(R"(
WinPopupOpenCloseEffect: {targets: [.], effectTimes: [1], startPos: [[0, 100]], endPos: [[0, 0]],
                          endTime: [0.5], closeEase: [Linear], startTime: [0], openEase: [InQuad]})");
  int completions = 0;
  card.Get<BaseUIOpenCloseEffect>()->OpenUI([&] { ++completions; });
  // Opening waits out endTime, 0.5 s, and then moves linearly for 1 s, so after 1 s the card is
  // halfway: 50 of 100.
  Wait(1);
  EXPECT_THAT(card.anchoredPosition(), IsNear(Vec2(0, 50), 0.1f));
  Wait(0.5f);
  EXPECT_EQ(completions, 1);
  card.Get<BaseUIOpenCloseEffect>()->CloseUI({});
  // Closing starts at once and eases in by the square: half the time gives 0.5 * 0.5 = 0.25 of the
  // way.
  Wait(0.5f);
  EXPECT_THAT(card.anchoredPosition(), IsNear(Vec2(0, 25), 0.1f));
}

TEST_F(InterfaceEffectsTest, TheWiggleGrowsSwingsAndShrinksOverAndOver) {
  Object& bell = Load(R"(
NotiEffect: {target: ., delayTime: 1, endScale: 2, scaleTime: 0.3, rotateAngle: [10, -20], rotateTime: 0.2, numRotate: 2})");
  Wait(1);
  const struct {
    float after, angle, scale;
  } poses[] = {{0.3f, 0, 2}, {0.1f, 10, 2}, {0.2f, -20, 2}, {0.2f, 10, 2},
               {0.1f, 0, 2}, {0.3f, 0, 1},  {0.4f, 10, 2}};
  // Growing takes 0.3 s, the first swing half a rotateTime and each swing across a whole one. The
  // last pose, 0.4 s after the shrinking, is 0.3 + 0.1 into the next round, so delayTime is not
  // waited out again.
  for (const auto& [after, angle, scale] : poses) {
    Wait(after);
    EXPECT_NEAR(DeltaAngle(0, bell.localAngle()), angle, 0.01f);
    EXPECT_NEAR(bell.scale().x, scale, 0.01f);
  }
  // While hidden, the bell keeps its angle instead of swinging on towards -20.
  bell.Hide();
  Wait(0.1f);
  EXPECT_NEAR(bell.localAngle(), 10, 0.01f);
}

TEST_F(InterfaceEffectsTest, TheExtraButtonAlternatesItsClipsAndStartsOverWhenShownAgain) {
  Object& gift = Load(R"(
SkeletonGraphic: {rig: rigs/gift}
ExtraLevelButtonEffect: {anim: ., startAnim: arrive, runAnim: [rattle, breathe, jump, rock], randomPlayTime: [2, 2]})");
  const auto clipsOver = [&](float seconds) {
    std::vector<std::string> clips;
    for (int i = 0; i < seconds * Time::kFrameRate; ++i, scene.Step()) {
      const std::string clip = gift.Get<SkeletonGraphic>()->CurrentClip();
      if (clips.empty() || clips.back() != clip) clips.push_back(clip);
    }
    return clips;
  };
  EXPECT_THAT(clipsOver(8),
              testing::ElementsAre("arrive", "rattle", "breathe", "jump", "rock", "rattle", "breathe"));
  gift.Hide();
  gift.Show();
  EXPECT_THAT(clipsOver(3), testing::ElementsAre("arrive", "rattle", "breathe"));
}

TEST_F(InterfaceEffectsTest, TheCurlFoldsHalfwayToItsCorner) {
  Object& page = Load(R"(
CurlEf: {_Front: front, _Mask: mask, _GradOutter: shade, _Pos: [0, 0]}
children: [{name: front, at: [173.205, 100]}, {name: mask}, {name: shade}])");
  scene.Step();
  // The front lies 200 units from _Pos at 30 degrees, so the shade sits halfway, 100 units out at
  // (86.6, 50).
  EXPECT_NEAR(page.Find("front")->angle(), 240, 0.01f);
  EXPECT_NEAR(page.Find("mask")->angle(), 300, 0.01f);
  EXPECT_NEAR(page.Find("shade")->angle(), 30, 0.01f);
  EXPECT_THAT(page.Find("shade")->position(), IsAt(Canvas(86.6f, 50)));
}

TEST_F(InterfaceEffectsTest, PicturesScrollInLoops) {
  Object& strip = Load(R"(
RawImage: {}
AutoScrollRawImageEffect: {target: ., moveTime: 1, loopTime: 2, startRect: [0, 0, 1, 1], endRect: [4, 0, 1, 1]}
children: [{name: endless, RawImage: {}, TestLoopImage: {image: .}}])");
  // A quarter into the second pass, x is 4 * 0.25 = 1. At 3.25 s both passes are over and it rests
  // on exactly 4, while the endless picture stands at 0.25.
  Wait(1.25f);
  EXPECT_NEAR(strip.Get<RawImage>()->uvRect.x, 1, 0.01f);
  Wait(2);
  EXPECT_EQ(strip.Get<RawImage>()->uvRect.x, 4);
  EXPECT_NEAR(strip.Find("endless")->Get<RawImage>()->uvRect.x, 0.25f, 0.01f);
}

}  // namespace
}  // namespace fb
