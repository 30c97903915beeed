/*
 * Plays small clips on a one-bone figure and checks the order of their events, the end callback
 * and the eye's attachment. The figure is loaded once per test, so every test starts with the eye
 * open. Events and ends are written down by Note and read back as one string by Noted.
 */
#include "engine/skeleton/skeleton_graphic.h"
#include "support/bare_scene.h"

namespace fb {
namespace {

class SkeletonTest : public BareSceneTest {
 protected:
  SkeletonGraphic& figure = *Load(R"(
    SkeletonGraphic:
      rig:
        pictures: {open: red-apple@50, shut: green-apple@50}
        bones: {root: {}}
        slots: {eye: {bone: root, attachment: open}}
        clips:
          blink: {duration: 1, slots: {eye: {attachment: {0: open, 0.5: shut}}}, events: {0.25: early, 1: late}}
          rest: {duration: 1})")
                                 .Get<SkeletonGraphic>();
};

TEST_F(SkeletonTest, AClipRaisesItsEventsAndCompletesAtEveryLoop) {
  figure.onEvent.Subscribe(&figure, [&](int, const std::string& name) { Note(name)(); });
  figure.SetAnimation(0, {"blink"}, true, Note("end"));
  // One loop and a half: early at 0.25, late and end at 1, early again at 1.25, and the second
  // shut key at 1.5.
  Wait(1.5f);
  EXPECT_EQ(Noted(), "early late end early");
  EXPECT_EQ(figure.Attachment("eye"), "shut");

  figure.SetAnimation(0, {"rest"}, false, Note("rested"));
  EXPECT_EQ(figure.Attachment("eye"), "open");
  Wait(3);
  EXPECT_EQ(Noted(), "rested");
}

TEST_F(SkeletonTest, AnEventThatClearsItsTrackEndsTheClipThere) {
  figure.onEvent.Subscribe(&figure, [&](int track, const std::string& name) {
    Note(name)();
    figure.ClearTrack(track);
  });
  figure.SetAnimation(0, {"blink"}, false, Note("end"));
  figure.SetAnimation(1, {"rest"}, false, Note("other"));
  // At this scale one step outlasts both one-second clips, so late and end are already due when
  // early clears track 0. Neither may follow, while track 1 still ends.
  scene.time().scale = 120;
  Step();
  EXPECT_EQ(Noted(), "early other");
}

}  // namespace
}  // namespace fb
