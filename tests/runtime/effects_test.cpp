/*
 * Plays effect controllers on a small figure and checks how many frames they take, where they
 * leave things and whether their callbacks run. Make builds a fresh figure from component text,
 * MakeEffect takes the controller from it, and FramesToComplete plays that until its callback
 * comes. A second is 60 frames, so 0.2 s is 12. The last test builds no figure but reads the
 * faults that bad templates give.
 */
#include "engine/render/image.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "runtime/decoration.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "support/bare_scene.h"

namespace fb {
namespace {

// Below any count of frames, so it cannot be mistaken for one.
constexpr int kNever = -1;

class EffectsTest : public BareSceneTest {
 protected:
  /// On a figure whose clips "hop" and "bow" take 0.2 s. Its children a and b have effects of 0.1 s.
  Object& Make(const std::string& components) {
    // The figure from the call before goes first, so references into it must not be used after
    // another Make.
    if (!scene.root().children().empty()) scene.root().children()[0]->Destroy();
    Object& object = Load("{" + components + R"(,
        Image: {sprite: red-apple@100},
        SkeletonGraphic: {rig: {clips: {hop: {duration: 0.2, events: {0.1: top}}, bow: {duration: 0.2}}}},
        children: [{name: a, ScaleEffectController: {scaleTime: 0.1}},
                   {name: b, at: [128, 0], ScaleEffectController: {scaleTime: 0.1}}]})");
    // One frame has already passed when a test gets the figure, which counts where positions are
    // compared.
    Step();
    return object;
  }
  BaseGameplayEffectController& MakeEffect(const std::string& components) {
    return *Make(components).Get<BaseGameplayEffectController>();
  }

  // Gives 0 if the callback runs within Play or Stop, and kNever if it has not run after 90
  // frames, three times the longest wait in the table.
  int FramesToComplete(const std::string& component, bool stopAtOnce) {
    BaseGameplayEffectController& effect = MakeEffect(component);
    // Shared with the callback, because an effect that has not completed may still hold it after
    // this function has returned.
    const auto done = std::make_shared<bool>();
    effect.Play([done] { *done = true; });
    if (stopAtOnce) effect.Stop();
    int frames = 0;
    for (; !*done && frames < 90; ++frames) Step();
    // What the effect says of itself must agree with what it did. A stopped run proves nothing
    // about that, so it is not compared.
    if (!stopAtOnce) {
      EXPECT_EQ(effect.Completes(), *done) << component;
    }
    return *done ? frames : kNever;
  }
};

TEST_F(EffectsTest, EachKindCompletesOnTimeAndStopHaltsOnlySome) {
  // Equal numbers in the last two columns mean that Stop does not hold the effect back. Times add
  // up where things go in turn: two clips of 0.2 s take 24 frames, and PlayList needs 12 for its
  // two targets one by one but 6 for both together.
  const struct {
    const char *kind, *fields;
    int frames, framesIfStopped;
  } cases[] = {
      {"Scale", "scaleTime: 0.2", 12, kNever},
      {"ScaleStep", "numNeed: 3", 3, kNever},
      {"RotateTo", "endRotate: 90, moveTime: 0.2", 12, kNever},
      {"Fill", "changeColorData: [{}, {}], fillTime: 0.2", 12, kNever},
      {"ColorAlpha", "", 6, 6},
      {"MoveFromTo", "targets: [a], startPos: ., endPos: b, moveTime: 0.2", 12, 12},
      {"OpenClose", "targets: [a, b], moveTime: 0.1", 12, 12},
      {"ChangeSprite", "sprites: [egg, bear], timeBetweenChange: 0.1", 0, 0},
      {"ChangeSprite", "sprites: [egg, bear], timeBetweenChange: 0.1, notLoop: true", 12, kNever},
      {"TurnOnOff", "targets: [a]", 0, 0},
      {"TurnOnOff", "targets: [a], delayTime: 0.5", 30, 30},
      {"PlayAnim", "listAnim: [hop]", 12, kNever},
      {"PlayAnim", "listAnim: [hop, bow]", 24, kNever},
      {"PlayList", "targets: [a, b]", 12, kNever},
      {"PlayList", "targets: [a, b], playAll: true", 6, kNever},
      {"Shake", "", kNever, kNever},
      {"AutoChangeAnim", "listAnim: [hop, bow]", kNever, kNever},
  };
  for (const auto& [kind, fields, frames, framesIfStopped] : cases) {
    const std::string component = fmt::format("{}EffectController: {{{}}}", kind, fields);
    EXPECT_EQ(FramesToComplete(component, false), frames) << component;
    EXPECT_EQ(FramesToComplete(component, true), framesIfStopped) << component;
  }
}

TEST_F(EffectsTest, AShakeIsSeenWellAfterItStartsAndEndsWhereItBeganHoweverItIsReplayedAndStopped) {
  // With 1 the shake is played once and stopped a frame later, yet must still be moving from frame
  // 12 on. With 60 it is played anew in each frame, which must not keep it at its start.
  for (const int heldFrames : {1, 60}) {
    BaseGameplayEffectController& shake = MakeEffect("ShakeEffectController: {strength: 20, vibrato: 30}");
    Object& shaken = shake.object();
    const Vec2 home = shaken.anchoredPosition();
    float late = 0;  // how far it is off from 0.2 s to 0.35 s after it starts
    for (int frame = 0; frame < heldFrames + 60; ++frame) {
      if (frame < heldFrames) shake.Play();  // as every frame of a hold
      if (frame == heldFrames) shake.Stop();
      Step();
      if (frame >= 12 && frame < 21) late = std::max(late, distance(shaken.anchoredPosition(), home));
    }
    EXPECT_GE(late, 5.f) << heldFrames;
    // Compared exactly, as a small rest would add up over many shakes.
    EXPECT_EQ(shaken.anchoredPosition(), home) << heldFrames;
  }
}

// Each play adds (1 - 0.2) / 4 = 0.2, and the last one finds the scale at 1 and leaves it there.
// The scale is read before each play, so the first value is the one at the start.
TEST_F(EffectsTest, AScaleStepGoesOneStepFurtherWithEachPlay) {
  auto& effect = MakeEffect("ScaleStepEffectController: {numNeed: 4, startScale: 0.2}");
  for (float expected : {0.2f, 0.4f, 0.6f, 0.8f, 1.f, 1.f}) {
    EXPECT_FLOAT_EQ(effect.object().scale().x, expected);
    effect.Play();
    Wait(0.1f);
  }
}

TEST_F(EffectsTest, AFillTakesTheColourOfTheLastThresholdPassed) {
  auto& effect = MakeEffect(R"(FillEffectController: {fillTime: 1, changeColorData: [{Color: white/0.1},
      {ChangeToPercent: 0.5, Color: white/0.2}, {ChangeToPercent: 1, Color: white/0.3}]})");
  effect.Play();
  // The waits add up to 0.25, 0.95 and 1.05 s of a fill of 1 s, which is before the half, just
  // before the end, and past it.
  for (const auto& [seconds, alpha] : {std::pair(0.25f, 0.1f), {0.7f, 0.2f}, {0.1f, 0.3f}}) {
    Wait(seconds);
    EXPECT_EQ(effect.Get<Image>()->color.a, alpha);
  }
}

TEST_F(EffectsTest, PlayOnceHoldsUntilStop) {
  auto& effect = MakeEffect("PlayAnimEffectController: {listAnim: [hop], playOnce: true, noLoop: true}");
  effect.Play(Note("first"));
  // Played before any Stop, so it does nothing and its callback is dropped.
  effect.Play(Note("ignored"));
  Wait(1);
  effect.Stop();
  effect.Play(Note("again"));
  Wait(1);
  EXPECT_EQ(Noted(), "first again");
}

// At first b is 128 to the side of the figure's collider; at x = 0 it is over it. A scale effect
// sets its target to 0 as it starts, so a scale of 0 without a Step shows that it was played.
TEST_F(EffectsTest, APositionCheckPlaysItsTargetOnlyOverItsLayer) {
  auto& effect = MakeEffect(
      "CheckPosPlayEffectController: {targets: [a], checkPos: b, checkLayer: Area}, layer: Area, "
      "BoxCollider: {}");
  effect.Play();
  EXPECT_EQ(Find("a").scale().x, 1);
  Find("b").SetX(0);
  effect.Play();
  EXPECT_EQ(Find("a").scale().x, 0);
}

TEST_F(EffectsTest, ALoopingMoveStopsWhileHiddenAndStartsAfresh) {
  Object& object = Make("MoveAnimController: {endPos: [60, 0], ease: Linear, loopTime: -1}");
  // With the frame in Make this is 70. A round of the loop takes 60 frames for 60 units, so the
  // object stands at 10; the 20 hidden frames add nothing.
  Step(69);
  object.Hide();
  Step(20);
  EXPECT_THAT(object.anchoredPosition(), IsAt({10, 0}));
  object.Show();
  Step(5);
  EXPECT_THAT(object.anchoredPosition(), IsAt({5, 0}));
}

// The event comes 0.1 s into hop, which follows the 0.2 s of bow, so it is due at 0.3 s. At 0.25 s
// it would have come already if hop went first.
TEST_F(EffectsTest, AGroupPlaysItsClipsInOrderAndEveryEntryHearsAnEvent) {
  Object& figure = Make(R"(AnimationController: {anim: ., data: [{Anims: [bow, hop]}]},
      AnimationEventController: {anim: ., eventDatas: [{EventName: top, RunType: TurnOffObject, InteractObject: a},
                                                       {EventName: top, RunType: TurnOffObject, InteractObject: b}]})");
  figure.Get<AnimationController>()->PlayAnim(0, Note("done"));
  Wait(0.25f);
  EXPECT_TRUE(Find("a").shown());
  EXPECT_EQ(Noted(), "");
  Wait(1);
  EXPECT_FALSE(Find("a").shown() || Find("b").shown());
  EXPECT_EQ(Noted(), "done");
}

// A list that plays itself would go round for ever, and a step that waits for a shake would never
// end, since a shake does not complete.
TEST(EffectFaultsTest, WhatWouldNeverEndIsRefused) {
  EXPECT_THAT(FaultsIn("PlayListEffectController: {targets: [.]}"), testing::HasSubstr("lead back"));
  EXPECT_THAT(FaultsIn("{LevelController: {levelSteps: [{changeStepEffect: .}]}, ShakeEffectController: {}}"),
              testing::HasSubstr("a kind that completes"));
}

}  // namespace
}  // namespace fb
